// The entries section of the sort journal, as a sort writes it now
// (layout in sort_journal.h, "FBSORTJ2"): an entry whose new record is the
// old record of another entry names that entry instead of holding a second
// image, so the journal is about half the size of the records it moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "fbasefix/sort_journal.h"

namespace brv {

std::vector<uint8_t> encodeJournalEntries(const SortJournal& journal);

// An entry's source field, "no entry's image" aside: the entry whose
// `before` its `after` repeats, and whether the position byte is the entry's
// own position; kNoSourceEntry when the images do not allow it.
inline constexpr uint32_t kNoSourceEntry = 0xFFFFFFFFu;
inline constexpr uint32_t kPositionByteSource = 0x80000000u;
uint32_t sourceField(uint32_t position, const RecordImage& after, uint32_t source,
                     const RecordImage& sourceBefore);

// The entries section written a piece at a time, for a journal too large to
// be built in memory first: `entry` for every entry in order, then
// `explicitAfter` for each whose field is kNoSourceEntry, in order, then
// `finish`. The bytes are those encodeJournalEntries gives.
class JournalEntriesEncoder {
 public:
  using Sink = std::function<void(const uint8_t* bytes, size_t size)>;
  JournalEntriesEncoder(uint32_t recordCount, uint32_t entries, uint32_t explicitAfters, Sink sink);
  void entry(uint32_t position, uint32_t field, const RecordImage& before);
  void explicitAfter(const RecordImage& after);
  void finish();

 private:
  void put(const uint8_t* bytes, size_t size);
  void putU32(uint32_t value);

  Sink sink_;
  uint64_t hash_;
  uint8_t word_[8];
  size_t wordFill_ = 0;
};

// The entries section at the start of `in`: its size, with `journal`'s
// record count, entries and sources filled; 0 when it is not this form or
// not whole.
size_t decodeJournalEntries(const uint8_t* in, size_t available, SortJournal* journal);

}  // namespace brv
