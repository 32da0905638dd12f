/*
 * Picks the directory lines out of tree output; the result points into the caller's line.
 */
#include "diskscan/tree_output.h"

#include <cstring>

#include "lib/text.h"

namespace brv {

const char* treeDirectory(char* line) {
  removeBlanks(line);
  upperCase(line);
  if (std::strncmp(line, "PATH:", 5) != 0) return nullptr;
  return line + 5;
}

}  // namespace brv
