/*
 * Cuts one trailing backslash off a directory, sparing the roots.
 */
#include "reppost/texts.h"

namespace brv {

std::string withoutTrailingBackslash(std::string directory) {
  bool driveRoot = directory.size() == 3 && directory[1] == ':';
  // The length test keeps a lone backslash from becoming an empty name.
  if (directory.size() > 1 && directory.back() == '\\' && !driveRoot) directory.pop_back();
  return directory;
}

}  // namespace brv
