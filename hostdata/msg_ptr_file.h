// MsgPtrFile mp<id>.ptr: a caller's last-message pointers of groups 1 to
// 255, 66300 bytes: 255 blocks of 260 bytes (block g - 1 for group g), each
// 26 entries of 10 bytes for letters A to Z. An entry is a pointer (an 8.3
// text file name) without its base letter and its ".": 7 name characters
// and 3 extension characters, no terminator. Entry (g, L) lies at
// (g - 1) x 260 + (L - 'A') x 10. kMsgPtrBlockFields below is a block's
// layout; every byte is a field.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"

namespace brv {

struct MsgPtrBlock {
  static constexpr uint32_t kSize = 260;
  static constexpr uint32_t kEntryWidth = 10;

  std::array<std::string, 26> entries;  // 10 characters each, as stored

  std::array<uint8_t, kSize> raw{};
};

// brvhost's keys of the entries: a= to z=.
inline constexpr std::string_view kMsgPtrEntryKeys[26] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

// An entry shorter than 10 characters is padded with NULs, as an empty
// pointer table leaves them.
inline constexpr std::array kMsgPtrBlockFields{
    textsField<&MsgPtrBlock::entries>("entries", 0, MsgPtrBlock::kEntryWidth)
        .fixedWidth('\0')
        .keyedSlots(kMsgPtrEntryKeys),
};
static_assert(layoutIsSound(kMsgPtrBlockFields, MsgPtrBlock::kSize));

struct MsgPtrFile {
  static constexpr uint32_t kSize = 66300;
  static constexpr int kGroups = 255;

  std::array<MsgPtrBlock, kGroups> groups;  // groups[g - 1]
};

void decode(const uint8_t* bytes, MsgPtrBlock* block);
void encode(const MsgPtrBlock& block, uint8_t* bytes);
void decode(const uint8_t* bytes, MsgPtrFile* file);
void encode(const MsgPtrFile& file, uint8_t* bytes);

// Byte offset of the entry of group `group` (1 to 255), letter `letter`.
uint32_t msgPtrOffset(int group, char letter);
// "L" + 7 name characters + "." + 3 extension characters.
std::string pointerFromEntry(char letter, const std::string& entry);
// The 10 entry characters of a 12-character pointer.
std::string entryFromPointer(const std::string& pointer);

}  // namespace brv
