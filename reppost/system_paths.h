// The system record's directories as this node sees them: every directory
// slot and every non-empty file area slot through the remap rules. A slot
// whose remapped directory would not fit it stops the run (false, with a
// message) rather than being used unremapped.
#pragma once

#include "hostdata/system_record.h"
#include "lib/path_remap.h"

namespace brv {

[[nodiscard]] bool remapSystemPaths(SystemRecord* system, PathRemapper* remapper);

}  // namespace brv
