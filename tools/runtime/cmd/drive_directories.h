// The current directory per drive, as the host's interpreter keeps it: "L:"
// goes to drive L's current directory (its root at first); "cd L:\x" sets
// drive L's current directory and moves there only when L is the current
// drive. The process itself has one current directory.
#pragma once

#include <map>
#include <string>

#include "platform/drives.h"
#include "platform/result.h"

namespace brv {

class DriveDirectories {
 public:
  DriveDirectories();

  // "L:": 15 for an unmapped drive.
  Result changeDrive(char letter);
  // "cd path"; `switchDrive` for "cd /d path", which also changes drive.
  Result changeDirectory(const std::string& path, bool switchDrive);
  // Drive L's current directory as the host shows it ("L:\PKT").
  std::string shownDirectory(char letter) const;

 private:
  void rememberCurrent();
  std::string directoryOf(char letter) const;

  std::map<char, std::string> directories_;  // Linux paths
};

}  // namespace brv
