#include "hostdata/msg_ptr_file.h"

#include "hostdata/record_layout_coding.h"

namespace brv {
namespace {

constexpr uint32_t kWidth = MsgPtrBlock::kEntryWidth;
constexpr size_t kNameCharacters = 7;

}  // namespace

void decode(const uint8_t* bytes, MsgPtrBlock* b) { decodeFields(kMsgPtrBlockFields, bytes, b); }

void encode(const MsgPtrBlock& b, uint8_t* bytes) { encodeFields(kMsgPtrBlockFields, b, bytes); }

void decode(const uint8_t* bytes, MsgPtrFile* f) {
  for (int g = 0; g < MsgPtrFile::kGroups; ++g) {
    decode(bytes + MsgPtrBlock::kSize * g, &f->groups[g]);
  }
}

void encode(const MsgPtrFile& f, uint8_t* bytes) {
  for (int g = 0; g < MsgPtrFile::kGroups; ++g) {
    encode(f.groups[g], bytes + MsgPtrBlock::kSize * g);
  }
}

uint32_t msgPtrOffset(int group, char letter) {
  // Group 2, letter 'B' gives 260 + 10 = 270. A group of 0 would wrap the unsigned product, and a
  // lowercase letter would point past the group's block.
  return static_cast<uint32_t>(group - 1) * MsgPtrBlock::kSize +
         static_cast<uint32_t>(letter - 'A') * kWidth;
}

std::string pointerFromEntry(char letter, const std::string& entry) {
  std::string name(1, letter);
  name += entry.substr(0, kNameCharacters);
  name += '.';
  // substr throws when its start lies past the end, so an entry under 7 characters must skip this
  // and yields a name ending in ".".
  if (entry.size() > kNameCharacters) name += entry.substr(kNameCharacters, 3);
  return name;
}

std::string entryFromPointer(const std::string& pointer) {
  std::string entry = pointer.substr(pointer.empty() ? 0 : 1, kNameCharacters);
  // Positions are fixed and the "." is not searched for: index 9 follows the letter, 7 name
  // characters and the dot.
  if (pointer.size() > 9) entry += pointer.substr(9, 3);
  return entry;
}

}  // namespace brv
