// Brings a data file to the images of its sort journal, or back to the
// images it had before, one cycle of moved records at a time, so that every
// record ends up in exactly one place. An edit the host made to a record
// since the sort read it stays with that record.
#pragma once

#include "fbasefix/sort_journal.h"
#include "platform/files.h"

namespace brv {

enum class ApplyOutcome {
  completed,  // every entry holds its `after` image
  undone,     // a record under another name stood in a cycle: that cycle is back
              // `before` (the rest are completed)
  failed,     // a read or write failed (`*error`); keep the journal
};

// Checks every entry first. A cycle is completed: each record goes to its
// new place in its newest form (an edit where it stands now is carried
// along). A cycle where a record naming another file stands is taken back
// instead: `before` goes back where `after` stands, and that record and any
// edit are left as they are. The data file is flushed before returning.
ApplyOutcome applySortJournal(Handle data, const SortJournal& journal, Result* error);

}  // namespace brv
