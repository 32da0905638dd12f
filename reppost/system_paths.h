// The system record's directories as this node sees them: every directory
// slot and every non-empty file area slot through the remap rules.
#pragma once

#include "hostdata/system_record.h"
#include "lib/path_remap.h"

namespace brv {

void remapSystemPaths(SystemRecord* system, PathRemapper* remapper);

}  // namespace brv
