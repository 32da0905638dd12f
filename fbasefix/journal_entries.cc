/*
 * Turns a sort journal's entries into one checksummed block of bytes and back. Encoding first
 * settles for each entry whether its `after` can be named by a source entry, then writes the
 * header, the entries with their `before` images, the images that had to be written out, and the
 * checksum. Decoding checks the whole block before it fills the journal, then rebuilds each
 * `after` from the `before` images or from the written-out ones. Both directions must agree on the
 * sizes, the order and the meaning of the source field.
 */
#include "fbasefix/journal_entries.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

constexpr char kMagic[8] = {'F', 'B', 'S', 'O', 'R', 'T', 'J', '2'};
constexpr size_t kHeaderSize = 20;
constexpr size_t kEntrySize = 8 + kRecordSize;
constexpr uint32_t kExplicit = 0xFFFFFFFFu;
// Shares the field with the source index, so an index must stay below this bit to be told apart
// from it.
constexpr uint32_t kPositionByteBit = 0x80000000u;

// A checksum taken a word at a time: the journal is written and read whole
// on every sort, so its cost counts. Any change of a byte changes it.
uint32_t checksum(const uint8_t* data, size_t length) {
  uint64_t hash = 0xCBF29CE484222325u;
  size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    uint64_t word = getU32(data + i) | uint64_t{getU32(data + i + 4)} << 32;
    hash = (hash ^ word) * 0x100000001B3u;
    // Multiplying carries a change only towards higher bits; this brings the high half back down
    // so that it reaches the low bits too.
    hash ^= hash >> 32;
  }
  for (; i < length; ++i) hash = (hash ^ data[i]) * 0x100000001B3u;
  return static_cast<uint32_t>(hash ^ hash >> 32);
}

bool sameBody(const RecordImage& a, const RecordImage& b) {
  return std::memcmp(a.data() + 1, b.data() + 1, kRecordSize - 1) == 0;
}

// How entry k's `after` is written: its source entry, with the position
// byte bit when the byte is the entry's own position; kExplicit when no
// entry's `before` gives it.
uint32_t sourceField(const SortJournal& journal, size_t k) {
  const std::vector<JournalEntry>& entries = journal.entries;
  // Without one source per entry nothing can be named, and each `after` is written out in full.
  if (journal.sources.size() != entries.size()) return kExplicit;
  uint32_t s = journal.sources[k];
  if (s >= entries.size() || s >= kPositionByteBit) return kExplicit;
  const RecordImage& after = entries[k].after;
  const RecordImage& from = entries[s].before;
  if (!sameBody(after, from)) return kExplicit;
  if (after[0] == from[0]) return s;
  // Entry 2 at position 9 taking entry 1's record (position byte 4) with byte 9 gives 0x80000001.
  // Only the low byte of the position is compared.
  if (after[0] == static_cast<uint8_t>(entries[k].position)) return s | kPositionByteBit;
  return kExplicit;
}

void appendBytes(std::vector<uint8_t>& out, const void* bytes, size_t count) {
  size_t at = out.size();
  out.resize(at + count);
  std::memcpy(out.data() + at, bytes, count);
}

void append(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[4];
  putU32(bytes, value);
  appendBytes(out, bytes, 4);
}

}  // namespace

std::vector<uint8_t> encodeJournalEntries(const SortJournal& journal) {
  const size_t m = journal.entries.size();
  std::vector<uint32_t> fields(m);
  std::vector<size_t> explicitAfter;
  for (size_t k = 0; k < m; ++k) {
    fields[k] = sourceField(journal, k);
    if (fields[k] == kExplicit) explicitAfter.push_back(k);
  }
  std::vector<uint8_t> out;
  out.reserve(kHeaderSize + m * kEntrySize + explicitAfter.size() * kRecordSize + 4);
  appendBytes(out, kMagic, 8);
  append(out, journal.recordCount);
  append(out, static_cast<uint32_t>(m));
  append(out, static_cast<uint32_t>(explicitAfter.size()));
  for (size_t k = 0; k < m; ++k) {
    append(out, journal.entries[k].position);
    append(out, fields[k]);
    appendBytes(out, journal.entries[k].before.data(), kRecordSize);
  }
  for (size_t k : explicitAfter) {
    appendBytes(out, journal.entries[k].after.data(), kRecordSize);
  }
  append(out, checksum(out.data(), out.size()));
  return out;
}

size_t decodeJournalEntries(const uint8_t* in, size_t available, SortJournal* journal) {
  if (available < kHeaderSize + 4 || std::memcmp(in, kMagic, 8) != 0) return 0;
  const size_t m = getU32(in + 12), x = getU32(in + 16);
  // Bounding the count by the bytes at hand keeps the size below from overflowing, and the length
  // test there comes before the checksum is read.
  if (x > m || m > available / kEntrySize) return 0;
  const size_t size = kHeaderSize + m * kEntrySize + x * kRecordSize + 4;
  if (available < size || getU32(in + size - 4) != checksum(in, size - 4)) return 0;
  journal->recordCount = getU32(in + 8);
  journal->entries.assign(m, {});
  journal->sources.assign(m, kExplicit);
  const uint8_t* at = in + kHeaderSize;
  for (size_t k = 0; k < m; ++k, at += kEntrySize) {
    journal->entries[k].position = getU32(at);
    journal->sources[k] = getU32(at + 4);
    std::memcpy(journal->entries[k].before.data(), at + 8, kRecordSize);
  }
  size_t taken = 0;
  // A second pass, since an entry may name a later one whose `before` must already be read. `at`
  // now stands at the first written-out image; these follow in entry order.
  for (size_t k = 0; k < m; ++k) {
    uint32_t field = journal->sources[k];
    RecordImage& after = journal->entries[k].after;
    if (field == kExplicit) {
      if (taken == x) return 0;
      std::memcpy(after.data(), at + taken++ * kRecordSize, kRecordSize);
      continue;
    }
    uint32_t s = field & ~kPositionByteBit;
    if (s >= m) return 0;
    after = journal->entries[s].before;
    if (field & kPositionByteBit) after[0] = static_cast<uint8_t>(journal->entries[k].position);
    journal->sources[k] = s;
  }
  // Images left over mean the header's count and the fields disagree, so the block is refused
  // although `journal` is already filled.
  return taken == x ? size : 0;
}

}  // namespace brv
