// The date sort's own rewrite of a data file: the records are written in
// ascending runs, each only while the disk still holds the records as the
// sort read them. Any difference stops it, and the full rewrite of
// journal_apply.h, which carries a host's edit with its record, takes over.
#pragma once

#include "fbasefix/sorted_layout.h"
#include "platform/files.h"

namespace brv {

enum class RewriteOutcome {
  written,        // every position holds the layout's record
  changedOnDisk,  // a record differed from what the sort read; runs before it are written
  failed,         // `*error`
};

// The caller holds the rewrite lock over the changed positions.
RewriteOutcome writeSortedLayout(Handle data, const SortedLayout& layout, Result* error);

}  // namespace brv
