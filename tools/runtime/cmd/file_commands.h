// The internal commands that change files: copy, ren / rename, del / erase.
// Each takes the words after the command name and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace brv {

int runCopy(const std::vector<std::string>& arguments);
int runRename(const std::vector<std::string>& arguments);
int runDelete(const std::vector<std::string>& arguments);

// The arguments that are not switches ("/y", "/q", ...).
std::vector<std::string> withoutSwitches(const std::vector<std::string>& arguments);

}  // namespace brv
