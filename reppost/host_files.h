// REPPOST opens the host's files through the node's remap rules.
#pragma once

#include <string>

#include "lib/path_remap.h"
#include "platform/files.h"

namespace brv {

// 1 when `path`, remapped, opens as readExisting (closed again at once).
int remappedFileExists(PathRemapper* remapper, const std::string& path);

Result openRemapped(PathRemapper* remapper, const std::string& path,
                    OpenKind kind, Handle* handle);

}  // namespace brv
