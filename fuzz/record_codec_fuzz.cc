// Every record codec over arbitrary bytes: a record decoded and encoded
// again is the same bytes (slots without NULs, absurd counts and all), and
// encoding what was decoded a second time changes nothing. The first input
// byte picks the codec; the rest, repeated, fills the record. (MsgPtrFile
// is 255 MsgPtrBlocks through the block's codec; a whole 66300-byte file per
// input would slow the run tenfold and test nothing more.)
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "hostdata/catalogue_entry.h"
#include "hostdata/coding.h"
#include "hostdata/file_base_record.h"
#include "hostdata/file_record.h"
#include "hostdata/message_record.h"
#include "hostdata/message_text.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/msg_ptr_file.h"
#include "hostdata/name_index_entry.h"
#include "hostdata/qwk_block.h"
#include "hostdata/remote_mail_map.h"
#include "hostdata/system_record.h"
#include "hostdata/user_record.h"

namespace {

using brv::fuzz::check;

std::vector<uint8_t> filled(const uint8_t* data, size_t size, size_t length) {
  std::vector<uint8_t> bytes(length, 0);
  for (size_t i = 0; size > 0 && i < length; ++i) bytes[i] = data[i % size];
  return bytes;
}

// Encodes into a buffer that holds the complement of the input, so that a
// byte encode leaves unwritten shows.
template <typename Record>
std::vector<uint8_t> encoded(const Record& record, const std::vector<uint8_t>& input) {
  std::vector<uint8_t> out(input.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = ~input[i];
  encode(record, out.data());
  return out;
}

template <typename Record>
void roundTrip(const uint8_t* data, size_t size) {
  std::vector<uint8_t> input = filled(data, size, Record::kSize);
  auto record = std::make_unique<Record>();
  decode(input.data(), record.get());
  std::vector<uint8_t> once = encoded(*record, input);
  check(once == input, "decode then encode gives the same bytes");
  auto again = std::make_unique<Record>();
  decode(once.data(), again.get());
  check(encoded(*again, input) == input, "a second round trip is stable");
}

// A catalogue entry read comes back byte for byte (roundTrip); a directory
// set anew is written blank-padded to 65 characters or cut there, a NUL
// last.
void catalogueEntry(const uint8_t* data, size_t size) {
  using brv::CatalogueEntry;
  std::vector<uint8_t> input = filled(data, size, CatalogueEntry::kSize);
  CatalogueEntry read;
  decode(input.data(), &read);
  CatalogueEntry made;
  made.directory = read.directory;
  std::vector<uint8_t> once = encoded(made, input);
  check(once[CatalogueEntry::kDirectoryWidth] == 0, "a written entry ends with its NUL");
  CatalogueEntry back;
  decode(once.data(), &back);
  std::string padded = read.directory.substr(0, CatalogueEntry::kDirectoryWidth);
  padded.resize(CatalogueEntry::kDirectoryWidth, ' ');
  check(back.directory == padded, "the directory is kept, padded or cut");
  check(encoded(back, input) == once, "a written entry round-trips");
}

// A pointer entry and its 8.3 pointer give each other back.
void pointerEntries(const uint8_t* data, size_t size) {
  std::string entry(reinterpret_cast<const char*>(data),
                    size < brv::MsgPtrBlock::kEntryWidth ? size : brv::MsgPtrBlock::kEntryWidth);
  entry.resize(brv::MsgPtrBlock::kEntryWidth, ' ');
  std::string pointer = brv::pointerFromEntry('B', entry);
  check(pointer.size() == 12, "a pointer is 12 characters");
  check(brv::entryFromPointer(pointer) == entry, "entry from pointer");
}

// A text stored in a slot reads back as itself, cut to width - 1 when the
// slot did not already hold it.
void slotText(const uint8_t* data, size_t size) {
  if (size < 2) return;
  size_t width = data[0] % 70 + 1;
  const uint8_t* rest = data + 1;
  size_t slotBytes = std::min(width, size - 1);
  std::vector<uint8_t> slot = filled(rest, slotBytes, width);
  std::string text(reinterpret_cast<const char*>(rest + slotBytes), size - 1 - slotBytes);
  text = text.substr(0, text.find('\0'));
  std::string before = brv::getText(slot.data(), width);
  brv::putText(slot.data(), width, text);
  std::string after = brv::getText(slot.data(), width);
  if (before == text) {
    check(after == text, "a slot that held the text keeps it");
  } else {
    check(after == text.substr(0, width - 1), "a stored text reads back");
  }
}

// A message text file scrambled with any key unscrambles to its text; a
// file that does not begin with the mark is taken as it is.
void messageText(const uint8_t* data, size_t size) {
  if (size == 0) return;
  uint8_t key = brv::messageTextKey(data[0] * 16777619u + size);
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string stored = brv::scrambleMessageText(text, key);
  check(stored.size() == text.size() + 1 &&
            static_cast<uint8_t>(stored[0]) == brv::kScrambledTextMark,
        "a scrambled text is the mark and one byte per byte");
  check(brv::unscrambleMessageText(stored, key) == text, "text round trip");
  if (text.empty() || static_cast<uint8_t>(text[0]) != brv::kScrambledTextMark)
    check(brv::unscrambleMessageText(text, key) == text, "plain text kept");
}

using Case = void (*)(const uint8_t*, size_t);
constexpr Case kCases[] = {
    roundTrip<brv::SystemRecord>,
    roundTrip<brv::UserRecord>,
    roundTrip<brv::MessageRecord>,
    roundTrip<brv::MsgBaseRecord>,
    roundTrip<brv::FileRecord>,
    roundTrip<brv::FileBaseRecord>,
    roundTrip<brv::NameIndexEntry>,
    roundTrip<brv::QwkBlock>,
    roundTrip<brv::MsgPtrBlock>,
    roundTrip<brv::RemoteMailMap>,
    roundTrip<brv::CatalogueEntry>,
    catalogueEntry,
    pointerEntries,
    slotText,
    messageText,
};
constexpr size_t kCaseCount = sizeof kCases / sizeof kCases[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  kCases[data[0] % kCaseCount](data + 1, size - 1);
  return 0;
}
