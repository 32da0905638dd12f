// Directory listings kept for the case-insensitive name lookup of the path
// translation. Internal to platform/.
#pragma once

#include <string>

namespace brv {

// Looks for an entry of `directory` (a Linux path) whose name equals `name`
// without regard to case; on a match stores its spelling (the first such
// entry in byte order) and answers true. The listing is read once and kept
// while the directory's modification time stays the same.
bool findNameIgnoringCase(const std::string& directory, const std::string& name,
                          std::string* spelling);

}  // namespace brv
