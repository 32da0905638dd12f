// The sort journal: written beside a data file before the sort rewrites it,
// so that a run that is killed half-way can be completed or undone.
//
// Layout (little-endian): "FBSORTJ2"; record count of the data file when it
// was read (4 bytes); entry count m (4); count x of entries with an image of
// their own (4); m entries of position (4), source (4) and the record's image
// before the sort (180); x images after the sort (180), in entry order; a
// checksum of everything before it (4, taken 8 bytes at a time). An entry's
// image after the sort is the `before` of the entry its source names (bits
// 0-30), with the entry's own position as its position byte when bit 31 is
// set; a source of FFFFFFFF means one of the x images. A file too short for
// its entries, or whose checksum fails, is a journal whose writing was cut
// short; the data file was not yet touched.
//
// Journals of the earlier form are read as well: "FBSORTJ1"; record count
// (4); m (4); m entries of position (4), image before (180) and after (180);
// FNV-1a checksum (4).
//
// It may be followed by the writes in progress: "FBSORTW1"; count w (4); w
// writes of position (4), the image on disk when the write was planned (180)
// and the image written (180); FNV-1a checksum of the section (4). Only
// writes that are neither an entry's `after` over its `before` nor the way
// back are listed (those the entries describe). A section cut short was
// never acted on: its writes start only once it is on disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fbasefix/record_image.h"
#include "platform/files.h"
#include "platform/owned_file.h"

namespace brv {

struct JournalEntry {
  uint32_t position = 0;
  RecordImage before{};
  RecordImage after{};
};

// One write of the data file: `image` over what stood there (`old`).
struct PlannedWrite {
  uint32_t position = 0;
  RecordImage old{};
  RecordImage image{};
};

struct SortJournal {
  uint32_t recordCount = 0;
  std::vector<JournalEntry> entries;
  // sources[k]: the entry whose `before` is entry k's `after` (position byte
  // aside), when known; empty or FFFFFFFF where it is not.
  std::vector<uint32_t> sources;
  std::vector<PlannedWrite> inProgress;  // the writes section, if any
};

// The journal open and locked by the run that works through it. Every write
// to it is flushed and checked when made; removeHeldJournal closes it, else
// it closes itself (and its lock goes) when it goes. A write that failed
// leaves it written: the run that reports the failure abandons it.
struct HeldJournal {
  OwnedFile handle;
  std::string path;
  uint32_t entriesSize = 0;   // bytes of the journal without a writes section
  bool writesOnDisk = false;  // a writes section follows
};

// The journal of the data file at `dataPath`: the same name with ".SRJ".
std::string sortJournalPath(const std::string& dataPath);

// Writes the journal as a new file and flushes it to disk. With `held` the
// file stays open there, its first byte locked, until the caller closes it:
// another run then sees that the journal belongs to a sort in progress.
Result writeSortJournal(const std::string& path, const SortJournal& journal,
                        HeldJournal* held = nullptr);

// A journal written as a new file a piece at a time (writeSortJournal in
// pieces). Until `finish` succeeds the file is no journal: the object
// deletes it when it goes.
class JournalFile {
 public:
  JournalFile() = default;
  ~JournalFile();
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  Result create(const std::string& path);
  // Buffered; the first failure is kept and reported by `finish`.
  void append(const uint8_t* bytes, size_t size);
  // Writes what is left and flushes the file to disk; with `held` it stays
  // open and locked there, else it is closed (the close checked).
  Result finish(HeldJournal* held);

 private:
  void writeOut(const uint8_t* bytes, size_t size);

  std::string path_;
  OwnedFile file_;
  std::vector<uint8_t> buffer_;
  uint32_t written_ = 0;
  Result error_ = rc::ok;
};

// Puts `writes` on disk as the journal's writes section (none: removes the
// section), flushed, before the data file is touched.
Result recordWritesInProgress(HeldJournal* held, const std::vector<PlannedWrite>& writes);

// Deletes the journal while its lock is held, then closes it.
Result removeHeldJournal(HeldJournal* held);

// `unreadable`: it is there but could not be opened or read (the code is in
// `*error`); `inUse`: a running sort holds it. Either must be left alone.
// `torn` and `complete` come back with the journal locked in `*held`.
enum class JournalState { absent, torn, complete, unreadable, inUse };
JournalState readSortJournal(const std::string& path, SortJournal* journal, HeldJournal* held,
                             Result* error);

}  // namespace brv
