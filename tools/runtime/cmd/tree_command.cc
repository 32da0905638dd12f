#include "tools/runtime/cmd/tree_command.h"

#include "lib/plain_name.h"
#include "platform/drive_directory.h"
#include "platform/drives.h"
#include "tools/runtime/cmd/cmd_output.h"
#include "tools/runtime/cmd/command_names.h"
#include "tools/runtime/cmd/file_commands.h"

namespace brv {
namespace {

// Depth first: each directory's line, then everything below it. Each
// subdirectory is opened in its parent, never through a link, so that a
// name holding a "\\" cannot lead the walk elsewhere; a name that cannot
// stand on a line is left out with everything below it.
unsigned listBelow(const DriveDirectory& directory, const std::string& drive,
                   const std::string& path) {
  std::vector<DriveEntry> entries;
  // an unreadable folder lists no subfolders
  (void)directory.entries(&entries);
  unsigned count = 0;
  for (const DriveEntry& entry : entries) {
    if (!entry.directory || entry.link) continue;
    std::string childPath = path + "\\" + entry.name;
    if (!isPlainName(entry.name)) {
      printError(drive + childPath + " - name left out");
      continue;
    }
    DriveDirectory child;
    std::string spelled;
    if (child.openChild(directory, entry.name, &spelled) != rc::ok) continue;
    printLine("Path: " + childPath);
    count += 1 + listBelow(child, drive, childPath);
  }
  return count;
}

}  // namespace

int runTree(const std::vector<std::string>& arguments) {
  std::vector<std::string> names = withoutSwitches(arguments);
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
  DriveDirectory root;
  unsigned count = 0;
  // an unreadable drive lists no subfolders
  if (root.openRoot(letter) == rc::ok) count = listBelow(root, drive, "");
  if (count == 0) printLine("No subdirectories exist");
  return 0;
}

}  // namespace brv
