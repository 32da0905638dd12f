// The result of a failed call on a translated path. Internal to platform/.
#pragma once

#include <string>

#include "platform/result.h"

namespace brv {

// Like resultFromErrno, but tells a missing file (2) from a missing
// directory on its way (3) by looking at the path's parent.
[[nodiscard]] Result resultForPath(int err, const std::string& hostPath);

}  // namespace brv
