// Where a symbolic link leads, in terms of the host's drives.
#pragma once

#include <string>

namespace brv {

// True when `path` (a host path), with every link in it followed, lies in
// the directory that stands for drive `letter` or below it. False for a
// link that leads nowhere and for an unmapped drive.
bool resolvesInsideDrive(const std::string& path, char letter);

}  // namespace brv
