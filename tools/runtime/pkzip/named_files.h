// The files a name on the stand-ins' command lines stands for, found
// through the path translation. A name is a pattern only when its last
// component holds "*" or "?"; any other name ("[AB].ZIP") is that file alone.
#pragma once

#include <string>
#include <vector>

namespace brv {

// The Linux path of `hostPath` when it names an existing file that is not
// a directory.
bool findExistingFile(const std::string& hostPath, std::string* linuxPath);

// The files `name` stands for, as Linux paths, in byte order of their names.
std::vector<std::string> filesNamed(const std::string& name);

}  // namespace brv
