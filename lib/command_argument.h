// A path put into a command line for the command interpreter.
#pragma once

#include <string>

namespace brv {

// The path as one argument of a command: in double quotes when it holds a
// blank.
std::string commandArgument(const std::string& path);

}  // namespace brv
