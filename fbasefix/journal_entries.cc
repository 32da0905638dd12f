/*
 * Packs the moved records of a sort into one checksummed section and unpacks it again. Encoding
 * first settles a source field for every entry, because the header carries the number of explicit
 * images, then sends header, entries and those images through the encoder, which hashes the bytes
 * as it hands them to the sink. Decoding verifies length and checksum before it changes the
 * journal, loads every `before`, and only then rebuilds each `after` from them.
 */
#include "fbasefix/journal_entries.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

constexpr char kMagic[8] = {'F', 'B', 'S', 'O', 'R', 'T', 'J', '2'};
// The magic's 8 bytes, then record count, entry count and explicit image count at 4 bytes each.
constexpr size_t kHeaderSize = 20;
constexpr size_t kEntrySize = 8 + kRecordSize;
constexpr uint32_t kExplicit = kNoSourceEntry;
constexpr uint32_t kPositionByteBit = kPositionByteSource;

// A checksum taken a word at a time: the journal is written and read whole
// on every sort, so its cost counts. Any change of a byte changes it.
constexpr uint64_t kChecksumStart = 0xCBF29CE484222325u;

// The multiplication carries differences upward only; folding the high half down brings them into
// the 32 bits checksumEnd keeps.
uint64_t addWord(uint64_t hash, const uint8_t* data) {
  uint64_t word = getU32(data) | uint64_t{getU32(data + 4)} << 32;
  hash = (hash ^ word) * 0x100000001B3u;
  return hash ^ hash >> 32;
}

uint32_t checksumEnd(uint64_t hash, const uint8_t* tail, size_t length) {
  for (size_t i = 0; i < length; ++i) hash = (hash ^ tail[i]) * 0x100000001B3u;
  return static_cast<uint32_t>(hash ^ hash >> 32);
}

// Must split the bytes as the encoder does, in words counted from the section's start with the
// tail taken bytewise, or no section would verify.
uint32_t checksum(const uint8_t* data, size_t length) {
  uint64_t hash = kChecksumStart;
  size_t i = 0;
  for (; i + 8 <= length; i += 8) hash = addWord(hash, data + i);
  return checksumEnd(hash, data + i, length - i);
}

bool sameBody(const RecordImage& a, const RecordImage& b) {
  return std::memcmp(a.data() + 1, b.data() + 1, kRecordSize - 1) == 0;
}

// Entry k's field, from the journal's own sources.
uint32_t sourceFieldOf(const SortJournal& journal, size_t k) {
  const std::vector<JournalEntry>& entries = journal.entries;
  if (journal.sources.size() != entries.size()) return kExplicit;
  uint32_t s = journal.sources[k];
  // Also stops kNoSourceEntry here, before it could serve as an index.
  if (s >= entries.size()) return kExplicit;
  return sourceField(entries[k].position, entries[k].after, s, entries[s].before);
}

}  // namespace

uint32_t sourceField(uint32_t position, const RecordImage& after, uint32_t source,
                     const RecordImage& sourceBefore) {
  if (source >= kPositionByteBit || !sameBody(after, sourceBefore)) return kExplicit;
  if (after[0] == sourceBefore[0]) return source;
  // The new place's own low byte: in a record moved from position 4 to 9 by entry 1, byte 0 turns
  // from 4 to 9 and the field is 0x80000001.
  if (after[0] == static_cast<uint8_t>(position)) return source | kPositionByteBit;
  return kExplicit;
}

JournalEntriesEncoder::JournalEntriesEncoder(uint32_t recordCount, uint32_t entries,
                                             uint32_t explicitAfters, Sink sink)
    : sink_(std::move(sink)), hash_(kChecksumStart) {
  put(reinterpret_cast<const uint8_t*>(kMagic), 8);
  putU32(recordCount);
  putU32(entries);
  putU32(explicitAfters);
}

// Pieces of any size give the same hash, since an unfinished word waits in word_. The 20 header
// bytes fill two words and leave 4 bytes, which the first entry's position completes.
void JournalEntriesEncoder::put(const uint8_t* bytes, size_t size) {
  sink_(bytes, size);
  size_t i = 0;
  for (; wordFill_ != 0 && i < size; ++i) {
    word_[wordFill_++] = bytes[i];
    if (wordFill_ == 8) {
      hash_ = addWord(hash_, word_);
      wordFill_ = 0;
    }
  }
  for (; i + 8 <= size; i += 8) hash_ = addWord(hash_, bytes + i);
  for (; i < size; ++i) word_[wordFill_++] = bytes[i];
}

void JournalEntriesEncoder::putU32(uint32_t value) {
  uint8_t bytes[4];
  brv::putU32(bytes, value);
  put(bytes, 4);
}

void JournalEntriesEncoder::entry(uint32_t position, uint32_t field, const RecordImage& before) {
  putU32(position);
  putU32(field);
  put(before.data(), kRecordSize);
}

void JournalEntriesEncoder::explicitAfter(const RecordImage& after) {
  put(after.data(), kRecordSize);
}

// The checksum goes straight to the sink, as it must not enter its own hash; up to 7 waiting bytes
// are hashed first.
void JournalEntriesEncoder::finish() {
  uint8_t bytes[4];
  brv::putU32(bytes, checksumEnd(hash_, word_, wordFill_));
  sink_(bytes, 4);
}

std::vector<uint8_t> encodeJournalEntries(const SortJournal& journal) {
  const size_t m = journal.entries.size();
  std::vector<uint32_t> fields(m);
  std::vector<size_t> explicitAfter;
  for (size_t k = 0; k < m; ++k) {
    fields[k] = sourceFieldOf(journal, k);
    if (fields[k] == kExplicit) explicitAfter.push_back(k);
  }
  std::vector<uint8_t> out;
  out.reserve(kHeaderSize + m * kEntrySize + explicitAfter.size() * kRecordSize + 4);
  JournalEntriesEncoder encoder(
      journal.recordCount, static_cast<uint32_t>(m), static_cast<uint32_t>(explicitAfter.size()),
      [&out](const uint8_t* bytes, size_t size) { out.insert(out.end(), bytes, bytes + size); });
  for (size_t k = 0; k < m; ++k) {
    encoder.entry(journal.entries[k].position, fields[k], journal.entries[k].before);
  }
  for (size_t k : explicitAfter) encoder.explicitAfter(journal.entries[k].after);
  encoder.finish();
  return out;
}

size_t decodeJournalEntries(const uint8_t* in, size_t available, SortJournal* journal) {
  if (available < kHeaderSize + 4 || std::memcmp(in, kMagic, 8) != 0) return 0;
  const size_t m = getU32(in + 12), x = getU32(in + 16);
  // Each explicit image belongs to one entry, and a count too large for the bytes at hand is
  // refused before it is multiplied.
  if (x > m || m > available / kEntrySize) return 0;
  const size_t size = kHeaderSize + m * kEntrySize + x * kRecordSize + 4;
  // The length test must come first, as the checksum is read from the section's end. Bytes after
  // the section are allowed.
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
  // A second pass, because a source may be a later entry: entry 0 can take the `before` of entry
  // 2.
  for (size_t k = 0; k < m; ++k) {
    uint32_t field = journal->sources[k];
    RecordImage& after = journal->entries[k].after;
    if (field == kExplicit) {
      if (taken == x) return 0;
      // The first pass left `at` just behind the last entry, where the explicit images begin.
      std::memcpy(after.data(), at + taken++ * kRecordSize, kRecordSize);
      continue;
    }
    uint32_t s = field & ~kPositionByteBit;
    if (s >= m) return 0;
    after = journal->entries[s].before;
    if (field & kPositionByteBit) after[0] = static_cast<uint8_t>(journal->entries[k].position);
    journal->sources[k] = s;
  }
  // Leftover images are refused too. The journal is already overwritten by then, so its contents
  // count only when the result is not 0.
  return taken == x ? size : 0;
}

}  // namespace brv
