// Deleting and renaming files, making and removing directories. Paths are
// host (DOS) paths, translated as files.h says.
#pragma once

#include <string>

#include "platform/result.h"

namespace brv {

Result deleteFile(const std::string& path);
Result renameFile(const std::string& from, const std::string& to);
Result makeDirectory(const std::string& path);
Result removeDirectory(const std::string& path);

}  // namespace brv
