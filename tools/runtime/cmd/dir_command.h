// "dir [pattern] [/b]": the files and directories a pattern matches (all of
// the current directory by default), with date, time and size, or names
// only with /b.
#pragma once

#include <string>
#include <vector>

namespace brv {

int runDir(const std::vector<std::string>& arguments);

}  // namespace brv
