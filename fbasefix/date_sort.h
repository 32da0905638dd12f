// Option a: sorts a data file by `fileDate`, oldest first, in the exact
// order of the host's exchange sort, for any number of records, but with
// that sort played in memory: the data file is read once and each record is
// written at most once, through a journal (sort_journal.h) so that a kill
// never loses or doubles a record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace brv {

struct SortResult {
  enum class Kind {
    sorted,     // `changed` positions got another record (0: the file was in order)
    abandoned,  // a record under another name stood in a cycle: that cycle was
                // taken back; `changed` positions of the others got another record
    notSorted,  // `error` at `step` (read, lock or journal) kept the sort from
                // starting: the file is as it was
    failed,     // `error` stopped it while writing; the journal is kept
  } kind = Kind::sorted;
  uint32_t changed = 0;
  Result error = rc::ok;
  enum class Step { read, lock, journal, write } step = Step::read;
  // Not 0 after a sort that is done: the journal could not be deleted.
  Result journalLeft = rc::ok;
};

// Sorts the open data file `data` found at `dataPath` (the journal is
// written beside it). Prints the sort's progress lines.
SortResult dateSort(Handle data, const std::string& dataPath);

}  // namespace brv
