/*
 * Turns a command-line name into the Linux paths of existing files. A name without wildcards in
 * its last component is looked up directly; otherwise the host's directory search supplies the
 * names, and each is joined to the pattern's directory and translated on its own.
 */
#include "tools/runtime/pkzip/named_files.h"

#include "platform/dirsearch.h"
#include "platform/file_info.h"
#include "platform/paths.h"
#include "tools/runtime/cmd/command_names.h"

namespace brv {
namespace {

// Keeps the separator or the bare drive, so a found name can simply be appended: "C:\PTR\*.ptr"
// gives "C:\PTR\", "C:*.ptr" gives "C:".
std::string directoryOf(const std::string& name) {
  size_t cut = name.find_last_of("\\/");
  if (cut != std::string::npos) return name.substr(0, cut + 1);
  char letter = 0;
  return hasDriveLetter(name, &letter) ? name.substr(0, 2) : std::string();
}

}  // namespace

bool findExistingFile(const std::string& hostPath, std::string* linuxPath) {
  uint16_t attributes = 0;
  return translatePath(hostPath, linuxPath) == rc::ok &&
         queryFileMode(*linuxPath, &attributes) == rc::ok && (attributes & attr::directory) == 0;
}

std::vector<std::string> filesNamed(const std::string& name) {
  std::vector<std::string> files;
  std::string path;
  if (!hasWildcards(lastComponent(name))) {
    if (findExistingFile(name, &path)) files.push_back(path);
    return files;
  }
  DirectorySearch search;
  FoundFile found;
  Result result = findFirst(name, attr::normal, &search, &found);
  for (; result == rc::ok; result = findNext(&search, &found)) {
    if ((found.attributes & attr::directory) == 0 &&
        findExistingFile(directoryOf(name) + found.name, &path)) {
      files.push_back(path);
    }
  }
  findClose(&search);
  return files;
}

}  // namespace brv
