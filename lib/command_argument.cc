/*
 * Quotes a path only where a blank would split it.
 */
#include "lib/command_argument.h"

namespace brv {

std::string commandArgument(const std::string& path) {
  if (path.find(' ') == std::string::npos) return path;
  return "\"" + path + "\"";
}

}  // namespace brv
