// Directory spellings as REPPOST's generated commands take them.
#pragma once

#include <string>

namespace brv {

// A directory without its trailing backslash, as "cd" takes it; a drive's
// root ("C:\") keeps it, since "cd C:" would only name the drive.
std::string withoutTrailingBackslash(std::string directory);

}  // namespace brv
