// A run that finds the journal of an interrupted sort beside a data file
// finishes that sort (or undoes it, when a record changed on disk since)
// before anything else touches the file, and the console and the log say
// so.
#pragma once

#include <cstdint>
#include <string>

#include "fbasefix/base_list.h"
#include "fbasefix/run_files.h"
#include "platform/result.h"

namespace brv {

enum class Recovery {
  none,       // no journal
  completed,  // the interrupted sort was finished
  undone,     // a record had changed on disk; the sort was taken back
  discarded,  // the journal was cut short: the data file was never touched
  inUse,      // another run is sorting the file right now: leave it alone
  failed,     // `*error`: the journal is kept for the next run
};

// `*placesChanged` (when given): positions that hold another record than
// before the interrupted sort, once it is completed or taken back.
Recovery recoverSortJournal(const std::string& dataPath, Result* error,
                            uint32_t* placesChanged = nullptr);

// Each data file of `bases` recovered before the run touches any of them.
// A data file that another run is sorting at this moment is taken out of
// `bases`. Returns false after an error message when a journal could not be
// handled: the run ends with exit code 1 and the journal is kept.
[[nodiscard]] bool recoverInterruptedSorts(BaseList* bases, const RunFiles& files);

}  // namespace brv
