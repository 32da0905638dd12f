/*
 * Gives each drive letter its own current directory on top of the single one the process has. The
 * map holds translated paths, refreshed from the process after a successful move. A change on
 * another drive only writes its map entry, which changeDrive later uses as the place to go.
 */
#include "tools/runtime/cmd/drive_directories.h"

#include "platform/dirsearch.h"
#include "platform/drives.h"
#include "platform/file_info.h"
#include "platform/paths.h"
#include "tools/runtime/cmd/command_names.h"

namespace brv {
namespace {

bool isDirectory(const std::string& hostPath) {
  uint16_t attributes = 0;
  return queryFileMode(hostPath, &attributes) == rc::ok && (attributes & attr::directory) != 0;
}

// "L:\" and the part of `hostPath` below the drive's directory.
std::string hostForm(char letter, const std::string& hostPath) {
  std::string root = driveDirectory(letter);
  std::string below;
  // Only lengths are compared, so `hostPath` must lie under the drive's directory. With root
  // "/srv/c", "/srv/c/pkt" leaves "/pkt" and shows as "C:\pkt"; the root itself leaves nothing and
  // shows as "C:\".
  if (hostPath.size() > root.size()) below = hostPath.substr(root.size());
  for (char& c : below) {
    if (c == '/') c = '\\';
  }
  std::string shown{letter, ':'};
  if (below.empty() || below[0] != '\\') shown += '\\';
  return shown + below;
}

}  // namespace

DriveDirectories::DriveDirectories() { rememberCurrent(); }

void DriveDirectories::rememberCurrent() {
  char drive = currentDrive();
  // With no current drive (0) nothing is recorded.
  if (drive != 0) directories_[drive] = currentDirectory();
}

std::string DriveDirectories::directoryOf(char letter) const {
  auto found = directories_.find(letter);
  // A remembered directory may have been removed since; the drive's own directory then takes its
  // place.
  if (found != directories_.end() && isDirectory(found->second)) {
    return found->second;
  }
  return driveDirectory(letter);
}

Result DriveDirectories::changeDrive(char letter) {
  if (mappedDriveDirectory(letter).empty()) return rc::invalidDrive;
  // The brv:: prefix is needed: the member of the same name would otherwise hide the free
  // function.
  Result result = brv::changeDirectory(directoryOf(letter));
  if (result == rc::ok) rememberCurrent();
  return result;
}

Result DriveDirectories::changeDirectory(const std::string& path, bool switchDrive) {
  char letter = 0;
  // Another drive's path without the switch is checked and stored, while the process stays where
  // it is.
  if (!switchDrive && hasDriveLetter(path, &letter) && letter != currentDrive()) {
    std::string hostPath;
    Result result = translatePath(path, &hostPath);
    if (result != rc::ok) return result;
    if (!isDirectory(hostPath)) return rc::pathNotFound;
    directories_[letter] = hostPath;
    return rc::ok;
  }
  Result result = brv::changeDirectory(path);
  // Recording the process's resulting directory, not `path`, also handles relative paths such as
  // "..".
  if (result == rc::ok) rememberCurrent();
  return result;
}

std::string DriveDirectories::shownDirectory(char letter) const {
  if (driveDirectory(letter).empty()) return std::string();
  if (letter == currentDrive()) return currentHostDirectory();
  return hostForm(letter, directoryOf(letter));
}

}  // namespace brv
