// Before anything else touches the data files of a run, each one's
// interrupted sort is completed or undone, and the console and the log say
// so.
#pragma once

#include "fbasefix/base_list.h"
#include "fbasefix/run_files.h"

namespace brv {

// A data file that another run is sorting at this moment is taken out of
// `bases`. Returns false after an error message when a journal could not be
// handled: the run ends with exit code 1 and the journal is kept.
[[nodiscard]] bool recoverInterruptedSorts(BaseList* bases, const RunFiles& files);

}  // namespace brv
