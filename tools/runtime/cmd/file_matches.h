// Host file names for the internal commands: expanding a name with
// wildcards into the files it matches, and the small existence tests.
#pragma once

#include <string>
#include <vector>

namespace brv {

// The directory part of a host path, separator included ("C:\PKT\" for
// "C:\PKT\*.msg", "C:" for "C:*.msg", "" for "*.msg").
std::string directoryPart(const std::string& path);

// The files `pattern` names, as host paths (directory part + name as the
// file system spells it): every match of a name with wildcards, or the name
// itself (as spelt on disk) when it is an existing file. Directories are never
// returned.
std::vector<std::string> matchingFiles(const std::string& pattern);

bool isExistingDirectory(const std::string& path);
bool isExistingFile(const std::string& path);

}  // namespace brv
