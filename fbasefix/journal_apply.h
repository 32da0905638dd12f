// Brings a data file to the images of its sort journal, or back to the
// images it had before, one cycle of moved records at a time, so that every
// record ends up in exactly one place. An edit the host made to a record
// since the sort read it stays with that record.
#pragma once

#include <cstdint>

#include "fbasefix/journal_holds.h"
#include "fbasefix/sort_journal.h"
#include "platform/files.h"

namespace brv {

enum class ApplyOutcome {
  completed,  // every entry holds its `after` image
  undone,     // a record under another name stood in a cycle: that cycle is back
              // `before` (the rest are completed)
  failed,     // a read, lock or write failed (`error`); keep the journal
};

struct ApplyResult {
  ApplyOutcome outcome = ApplyOutcome::completed;
  Result error = rc::ok;
  // Positions that now hold another record than before the sort.
  uint32_t placesChanged = 0;
};

// Works under a write lock over the journal's records. First completes the
// writes the journal lists as in progress, then checks every entry. A cycle
// is completed: each record goes to its new place in its newest form (an
// edit where it stands now is carried along). A cycle where a record naming
// another file stands is taken back instead: `before` goes back where
// `after` stands, and that record and any edit are left as they are. A write
// the entries do not describe is listed in `held` before it is made. Each
// run of records is read again and compared just before it is written; when
// the host changed one meanwhile the cycles are worked out again. The data
// file is flushed before returning. `cuts` says whether a killed run may have
// left a write cut off inside a record (recovery) or not (a running sort).
[[nodiscard]] ApplyResult applySortJournal(Handle data, const SortJournal& journal,
                                           HeldJournal* held, CutWrites cuts);

}  // namespace brv
