// A run that finds the journal of an interrupted sort beside a data file
// finishes that sort (or undoes it, when a record changed on disk since)
// before anything else touches the file.
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace brv
