// Brings a data file to the images of its sort journal, or back to the
// images it had before. A record is only ever overwritten while it still
// holds one of its two journal images: a record that anyone else changed
// since the sort read it is left as it is.
#pragma once

#include "fbasefix/sort_journal.h"
#include "platform/files.h"

namespace brv {

enum class ApplyOutcome {
  completed,  // every entry holds its `after` image
  undone,     // a record had changed on disk; every entry is back `before`
  failed,     // a read or write failed (`*error`); keep the journal
};

// Checks every entry first; when all hold `before` or `after` (or an edit
// the host made after the record was moved there), writes the missing
// `after` images, else puts `before` back where `after` stands. A record
// holding neither is never overwritten.
// The data file is flushed before returning.
ApplyOutcome applySortJournal(Handle data, const SortJournal& journal, Result* error);

}  // namespace brv
