// The sort journal: written beside a data file before the sort rewrites it,
// so that a run that is killed half-way can be completed or undone.
//
// Layout (little-endian): "FBSORTJ1"; record count of the data file when it
// was read (4 bytes); entry count m (4); m entries of position (4), the
// record's image before the sort (180) and after it (180); FNV-1a checksum
// of everything before it (4). A file of any other size or checksum is a
// journal whose writing was cut short; the data file was not yet touched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fbasefix/record_image.h"
#include "platform/result.h"

namespace brv {

struct JournalEntry {
  uint32_t position = 0;
  RecordImage before{};
  RecordImage after{};
};

struct SortJournal {
  uint32_t recordCount = 0;
  std::vector<JournalEntry> entries;
};

// The journal of the data file at `dataPath`: the same name with ".SRJ".
std::string sortJournalPath(const std::string& dataPath);

// Writes the journal as a new file and flushes it to disk. With `held` the
// file stays open there, its first byte locked, until the caller closes it:
// another run then sees that the journal belongs to a sort in progress.
[[nodiscard]] Result writeSortJournal(const std::string& path, const SortJournal& journal,
                        Handle* held = nullptr);

// `unreadable`: it is there but could not be opened or read (the code is in
// `*error`); `inUse`: a running sort holds it. Either must be left alone.
enum class JournalState { absent, torn, complete, unreadable, inUse };
JournalState readSortJournal(const std::string& path, SortJournal* journal,
                             Result* error);

}  // namespace brv
