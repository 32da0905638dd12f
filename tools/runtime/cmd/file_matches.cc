/*
 * Turns a name or pattern into a list of files for the commands to work on. The directory part is
 * kept as typed and put before each name found, so results remain usable as host paths. No match
 * and a failed search both give an empty list.
 */
#include "tools/runtime/cmd/file_matches.h"

#include "platform/dirsearch.h"
#include "platform/file_info.h"
#include "platform/paths.h"
#include "tools/runtime/cmd/command_names.h"

namespace brv {

std::string directoryPart(const std::string& path) {
  size_t cut = path.find_last_of("\\/");
  if (cut != std::string::npos) return path.substr(0, cut + 1);
  char letter = 0;
  return hasDriveLetter(path, &letter) ? path.substr(0, 2) : std::string();
}

std::vector<std::string> matchingFiles(const std::string& pattern) {
  std::vector<std::string> files;
  std::string directory = directoryPart(pattern);
  // Only the last component is checked for wildcards. Without any, the name is looked up directly,
  // and its spelling is taken from the translated path.
  if (!hasWildcards(lastComponent(pattern))) {
    std::string hostPath;
    if (translatePath(pattern, &hostPath) == rc::ok && isExistingFile(hostPath)) {
      files.push_back(directory + lastComponent(hostPath));
    }
    return files;
  }
  DirectorySearch search;
  FoundFile found;
  Result result = findFirst(pattern, attr::normal, &search, &found);
  while (result == rc::ok) {
    if ((found.attributes & attr::directory) == 0) {
      files.push_back(directory + found.name);
    }
    result = findNext(&search, &found);
  }
  findClose(&search);
  return files;
}

bool isExistingDirectory(const std::string& path) {
  uint16_t attributes = 0;
  // A failed query counts as no, so for a missing path both this test and isExistingFile are
  // false.
  return queryFileMode(path, &attributes) == rc::ok && (attributes & attr::directory) != 0;
}

bool isExistingFile(const std::string& path) {
  uint16_t attributes = 0;
  return queryFileMode(path, &attributes) == rc::ok && (attributes & attr::directory) == 0;
}

}  // namespace brv
