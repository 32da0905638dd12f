// Deleting and renaming files, making and removing directories. Paths are
// host (DOS) paths, translated as files.h says.
#pragma once

#include <string>

#include "platform/result.h"

namespace brv {

[[nodiscard]] Result deleteFile(const std::string& path);
[[nodiscard]] Result renameFile(const std::string& from, const std::string& to);
[[nodiscard]] Result makeDirectory(const std::string& path);
[[nodiscard]] Result removeDirectory(const std::string& path);

}  // namespace brv
