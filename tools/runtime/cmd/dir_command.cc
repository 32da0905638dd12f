/*
 * Lists what one pattern matches, printing each entry as the directory search delivers it and
 * adding up files and bytes for a closing line. The pattern is settled first, since both the
 * search and the heading use it. Switches are read from the full argument list, because
 * withoutSwitches drops them from the names.
 */
#include "tools/runtime/cmd/dir_command.h"

#include <cstdio>

#include "platform/dirsearch.h"
#include "platform/drives.h"
#include "tools/runtime/cmd/cmd_output.h"
#include "tools/runtime/cmd/command_names.h"
#include "tools/runtime/cmd/file_commands.h"
#include "tools/runtime/cmd/file_matches.h"

namespace brv {
namespace {

bool hasSwitch(const std::vector<std::string>& arguments, const char* name) {
  for (const std::string& argument : arguments) {
    // Only the argument is folded, so `name` must be given in lower case.
    if (lowerAscii(argument) == name) return true;
  }
  return false;
}

std::string entryLine(const FoundFile& found) {
  char line[64];
  const DateTime& d = found.written;
  std::snprintf(line, sizeof line, "%02u-%02u-%04u  %02u:%02u  ", d.month, d.day, d.year, d.hour,
                d.minute);
  // Room for the 20 digits of a 64-bit size, the blank and the terminator. "<DIR>" is padded to
  // the same 14 columns plus blank, so names line up.
  char size[24];
  if ((found.attributes & attr::directory) != 0) {
    std::snprintf(size, sizeof size, "%-14s ", "<DIR>");
  } else {
    std::snprintf(size, sizeof size, "%14lu ", static_cast<unsigned long>(found.size));
  }
  return std::string(line) + size + found.name;
}

std::string shownDirectory(const std::string& pattern) {
  std::string directory = directoryPart(pattern);
  if (directory.empty()) return currentHostDirectory();
  return directory;
}

}  // namespace

int runDir(const std::vector<std::string>& arguments) {
  std::vector<std::string> names = withoutSwitches(arguments);
  if (names.size() > 1) {
    printError("dir takes one name or pattern");
    return 1;
  }
  std::string pattern = names.empty() ? "*.*" : names[0];
  // A directory named alone lists its contents: "C:\PKT" becomes "C:\PKT\*.*".
  if (isExistingDirectory(pattern)) pattern += "\\*.*";
  bool bare = hasSwitch(arguments, "/b");
  DirectorySearch search;
  FoundFile found;
  Result result = findFirst(pattern, attr::directory, &search, &found);
  if (result != rc::ok) {
    findClose(&search);
    printError("File Not Found");
    return 1;
  }
  if (!bare) printLine(" Directory of " + shownDirectory(pattern) + "\r\n");
  unsigned files = 0;
  unsigned long bytes = 0;
  // findFirst has already filled `found`, so the body runs before the first findNext. A result
  // other than ok ends the listing.
  for (; result == rc::ok; result = findNext(&search, &found)) {
    printLine(bare ? found.name : entryLine(found));
    // Directories are shown but left out of both totals.
    if ((found.attributes & attr::directory) == 0) {
      ++files;
      bytes += found.size;
    }
  }
  findClose(&search);
  if (!bare) {
    printLine("      " + std::to_string(files) + " file(s)  " + std::to_string(bytes) + " bytes");
  }
  return 0;
}

}  // namespace brv
