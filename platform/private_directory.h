// Private directories for what a program takes out of outside input (a
// caller's packet, an upload): nobody else can reach into them, and they are
// removed whole without following a link they hold.
#pragma once

#include <string>

#include "platform/result.h"

namespace brv {

// Creates the directory `linuxPath` with mode 0700 (whatever the umask).
// Fails with 80 when something of that name exists already.
Result makePrivateDirectory(const std::string& linuxPath);

// Creates a new directory of a unique name beginning with `prefix` inside
// the directory `linuxParent`, mode 0700, and gives its Linux path.
Result makeUniquePrivateDirectory(const std::string& linuxParent, const std::string& prefix,
                                  std::string* linuxPath);

// Removes `linuxPath` and everything below it. Links are removed, never
// followed; a name that is not a directory is removed as a file. A missing
// path is success.
Result removeTree(const std::string& linuxPath);

}  // namespace brv
