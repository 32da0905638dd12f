/*
 * Prints the directory tree of one drive. runTree settles which drive is meant and checks that it
 * is mapped, then listBelow walks it recursively, printing as it goes and returning how many
 * directories it found.
 */
#include "tools/runtime/cmd/tree_command.h"

#include "platform/dirsearch.h"
#include "platform/drives.h"
#include "tools/runtime/cmd/cmd_output.h"
#include "tools/runtime/cmd/command_names.h"
#include "tools/runtime/cmd/file_commands.h"

namespace brv {
namespace {

// Subdirectories of `directory` ("C:" for the root, "C:\A" below it).
std::vector<std::string> subdirectories(const std::string& directory) {
  std::vector<std::string> names;
  // an unreadable folder lists no subfolders
  (void)findSubdirectories(directory + "\\", &names);
  return names;
}

// Depth first: each directory's line, then everything below it.
unsigned listBelow(const std::string& drive, const std::string& path) {
  unsigned count = 0;
  // The path is empty for the root and starts with a backslash below it; the drive is added only
  // for the search, so printed paths carry no drive letter.
  for (const std::string& name : subdirectories(drive + path)) {
    std::string childPath = path + "\\" + name;
    printLine("Path: " + childPath);
    // Counts the child and all below it: a root holding only \A, which holds only \A\B, gives 2.
    count += 1 + listBelow(drive, childPath);
  }
  return count;
}

}  // namespace

int runTree(const std::vector<std::string>& arguments) {
  std::vector<std::string> names = withoutSwitches(arguments);
  // The current drive is the default; isDriveChange overwrites it when an argument names a drive.
  char letter = currentDrive();
  if (names.size() > 1 || (names.size() == 1 && !isDriveChange(names[0], &letter))) {
    printError("tree takes a drive only, as in: tree C:");
    return 1;
  }
  if (letter == 0) {
    printError("The current directory lies on no mapped drive.");
    return 1;
  }
  if (mappedDriveDirectory(letter).empty()) {
    printError(std::string("The system cannot find the drive specified: ") + letter + ":");
    return 1;
  }
  std::string drive = std::string(1, letter) + ":";
  printLine("Directory listing of drive " + drive);
  if (listBelow(drive, "") == 0) printLine("No subdirectories exist");
  return 0;
}

}  // namespace brv
