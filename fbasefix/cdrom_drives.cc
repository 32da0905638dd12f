/*
 * Tells whether a CD-ROM drive can be read, searching each drive letter once and remembering the
 * answer, so its message also appears once.
 */
#include "fbasefix/cdrom_drives.h"

#include <string>

#include "lib/console.h"
#include "platform/dirsearch.h"
#include "platform/drives.h"

namespace brv {
namespace {

bool discInDrive(char letter) {
  if (mappedDriveDirectory(letter).empty()) return false;
  DirectorySearch search;
  FoundFile found;
  std::string pattern = std::string(1, letter) + ":\\*.*";
  Result result =
      findFirst(pattern, attr::hidden | attr::system | attr::directory, &search, &found);
  findClose(&search);
  // Only a found entry counts: a mapped drive whose search finds nothing is reported as not
  // available, just like an unmapped one.
  return result == rc::ok;
}

}  // namespace

bool CdromDrives::available(char letter) {
  auto known = known_.find(letter);
  if (known != known_.end()) return known->second;
  bool inDrive = discInDrive(letter);
  known_[letter] = inDrive;
  if (!inDrive) {
    printText("\r\n CD-ROM drive %c: is not available - its records are left alone\r\n", letter);
  }
  return inDrive;
}

}  // namespace brv
