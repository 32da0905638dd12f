// Moves a file by copying it: used to put an extracted file_id.diz in the
// long-description directory, which may lie on another drive.
#pragma once

#include <string>

namespace brv {

// Copies `source` to `target` (replacing it), copies the dates, deletes the
// source and gives the target the source's attributes (read-only cleared).
// A source and target that differ only in letter case are refused. The copy
// is written beside the target under a temporary name (move_temporary.h),
// flushed and closed, and only then renamed over the target; the source is
// deleted after that. A failed read, write, flush or close keeps the source
// and the target as they were and says so. Messages go to the console.
[[nodiscard]] bool moveFile(const std::string& source, const std::string& target);

}  // namespace brv
