// Paths the host tools are given: DOS paths go through the suite's path
// translation (drive letters through BRV_DRIVE_<L>), Linux paths stay.
#pragma once

#include <string>

namespace brv {

// The absolute Linux path of `path`; a failure says why (the host's code).
bool hostPath(const std::string& path, std::string* linuxPath, std::string* error);

}  // namespace brv
