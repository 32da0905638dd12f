// Drive letters, the current drive and the current directory.
#include "platform/drives.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "platform/paths.h"

namespace brv {
namespace {

// getcwd reports the path with symbolic links resolved, so a drive mapped through a link would not
// match it unresolved. A directory that realpath rejects, such as a missing one, comes back as
// given.
std::string canonicalDirectory(const std::string& directory) {
  char resolved[PATH_MAX];
  if (realpath(directory.c_str(), resolved) == nullptr) return directory;
  return resolved;
}

// A bare prefix is not enough: /data/c is a prefix of /data/cd, but the next character is 'd', not
// a slash, so the answer is false. A path shorter than the directory already fails the compare,
// which keeps the index in range. The root ends in its own slash.
bool holds(const std::string& directory, const std::string& path) {
  if (path.compare(0, directory.size(), directory) != 0) return false;
  return path.size() == directory.size() || directory == "/" || path[directory.size()] == '/';
}

}  // namespace

std::string environmentValue(const char* name) {
  const char* value = getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string driveDirectory(char letter) {
  if (!std::isalpha(static_cast<unsigned char>(letter))) return {};
  char name[] = "BRV_DRIVE_X";
  // Index 10 is the X, so 'd' reads BRV_DRIVE_D.
  name[10] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  std::string directory = environmentValue(name);
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

std::string mappedDriveDirectory(char letter) {
  std::string directory = driveDirectory(letter);
  if (!directory.empty() || !std::isalpha(static_cast<unsigned char>(letter))) return directory;
  static bool told[26] = {};
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  // 'd' and 'D' share slot 3, so either spelling uses up the one hint for that drive.
  if (told[upper - 'A']) return directory;
  told[upper - 'A'] = true;
  std::string hint = std::string("drive ") + upper + ": is not mapped; set BRV_DRIVE_" + upper +
                     " to its directory\n";
  // A hint only: a console that takes no output changes nothing.
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, hint.data(), hint.size());
  return directory;
}

std::string currentDirectory() {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) return {};
  return buffer;
}

char currentDrive() {
  std::string here = currentDirectory();
  char best = 0;
  size_t bestLength = 0;
  // When two letters map to the same directory the first wins, because a later one must be
  // strictly longer. If the current directory can't be read it is empty, no drive holds it and the
  // result is 0.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string directory = driveDirectory(letter);
    if (directory.empty()) continue;
    directory = canonicalDirectory(directory);
    // With nested drives the deepest one holds the directory.
    if (holds(directory, here) && (best == 0 || directory.size() > bestLength)) {
      best = letter;
      bestLength = directory.size();
    }
  }
  return best;
}

std::string currentHostDirectory() {
  std::string here = currentDirectory();
  char drive = currentDrive();
  if (drive == 0) return here;
  std::string root = canonicalDirectory(driveDirectory(drive));
  // With root /srv/c, /srv/c/A/B leaves /A/B and shows as C:\A\B; /srv/c itself leaves nothing and
  // gets its backslash below. A root of / keeps the whole path, whose first slash is needed.
  std::string rest = root == "/" ? here : here.substr(root.size());
  for (char& c : rest)
    if (c == '/') c = '\\';
  std::string shown(1, drive);
  shown += ':';
  if (rest.empty()) shown += '\\';
  return shown + rest;
}

Result changeDirectory(const std::string& path) {
  std::string hostPath;
  Result result = translatePath(path, &hostPath);
  if (result != rc::ok) return result;
  if (chdir(hostPath.c_str()) != 0) return resultFromErrno(errno, /*onLastComponent=*/false);
  return rc::ok;
}

}  // namespace brv
