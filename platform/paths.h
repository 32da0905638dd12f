// Host (DOS) paths on Linux. "L:\a\b" lies below the directory of
// BRV_DRIVE_L; "\a\b" on the current drive; "/x" is already a host path;
// anything else is relative to the current directory. Backslash and "/"
// both separate components; components match without regard to case (an
// exact match first, else the first entry in byte order). NUL and CON stand
// for /dev/null and the console.
#pragma once

#include <string>

#include "platform/result.h"

namespace brv {

// Translates `path` into the Linux path to hand to the system. Fails with 15
// for an unmapped drive, 3 for a rooted path while the current directory
// lies on no mapped drive, 206 for a path longer than the system takes.
// A component that does not exist keeps the spelling given.
Result translatePath(const std::string& path, std::string* hostPath);

// Internal to platform/: the result of a failed call on a translated path.
// Like resultFromErrno, but tells a missing file (2) from a missing
// directory on its way (3) by looking at the path's parent.
Result resultForPath(int err, const std::string& hostPath);

}  // namespace brv
