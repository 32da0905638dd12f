// The translation of host (DOS) paths into Linux paths.
#include "platform/paths.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/device_names.h"
#include "platform/drives.h"
#include "platform/listing_cache.h"

namespace brv {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDriveLetter(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// NUL and CON name devices in any directory, mapped drive or not, with or
// without an ending. The console is where output goes: the terminal, or the
// redirection (a child in a session of its own has no /dev/tty).
bool deviceFor(std::string_view path, std::string* hostPath) {
  switch (consoleOrNull(path)) {
    case DeviceName::null:
      *hostPath = "/dev/null";
      return true;
    case DeviceName::console:
      *hostPath = "/dev/stdout";
      return true;
    case DeviceName::none:
      return false;
  }
  return false;
}

// The directory a path starts from and the part below it.
Result splitBase(std::string_view path, std::string* base, std::string_view* rest) {
  if (hasDriveLetter(path)) {
    *base = mappedDriveDirectory(path[0]);
    if (base->empty()) return rc::invalidDrive;
    *rest = path.substr(2);
  } else if (!path.empty() && path[0] == '/') {
    *base = "/";
    *rest = path.substr(1);
  } else if (!path.empty() && path[0] == '\\') {
    char drive = currentDrive();
    if (drive == 0) return rc::pathNotFound;
    *base = driveDirectory(drive);
    *rest = path.substr(1);
  } else {
    base->clear();  // relative to the current directory
    *rest = path;
  }
  return rc::ok;
}

std::vector<std::string_view> componentsOf(std::string_view rest) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = start;
    while (end < rest.size() && !isSeparator(rest[end])) ++end;
    std::string_view part = rest.substr(start, end - start);
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

// How many directories below its drive's root the current directory lies;
// -1 when it lies on no mapped drive.
int currentDepthBelowDrive() {
  std::string here = currentHostDirectory();
  if (!hasDriveLetter(here)) return -1;
  int depth = 0;
  for (std::string_view part : componentsOf(std::string_view(here).substr(2)))
    depth += part == ".." ? -1 : 1;
  return depth;
}

// On the host a ".." at a drive's root stays at the root; here it would
// climb out of the drive's directory, so such a ".." is dropped. A path
// relative to a directory on no mapped drive is left as it is.
void stayOnDrive(bool onDrive, std::vector<std::string_view>* parts) {
  bool climbs = false;
  for (std::string_view part : *parts) climbs = climbs || part == "..";
  if (!climbs) return;
  int depth = onDrive ? 0 : currentDepthBelowDrive();
  if (depth < 0) return;
  std::vector<std::string_view> kept;
  for (std::string_view part : *parts) {
    if (part == "..") {
      if (depth == 0) continue;
      --depth;
    } else {
      ++depth;
    }
    kept.push_back(part);
  }
  parts->swap(kept);
}

std::string joined(const std::string& directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  std::string path = directory;
  if (path.back() != '/') path += '/';
  return path.append(name);
}

bool exists(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0;
}

// The spelling of `name` in `directory`: exact first (one stat), else the
// first entry that matches without regard to case. False when neither.
bool matchComponent(const std::string& directory, std::string_view name, std::string* path) {
  std::string exact = joined(directory, name);
  if (exists(exact)) {
    *path = exact;
    return true;
  }
  std::string spelling;
  if (!findNameIgnoringCase(directory.empty() ? "." : directory, std::string(name), &spelling))
    return false;
  *path = joined(directory, spelling);
  return true;
}

std::string matchedPath(const std::string& base, const std::vector<std::string_view>& parts) {
  std::string path = base;
  bool searching = true;
  for (std::string_view part : parts) {
    if (searching && part != "..") {
      std::string matched;
      if (matchComponent(path, part, &matched)) {
        path = std::move(matched);
        continue;
      }
      searching = false;  // below a missing name nothing can be matched
    }
    path = joined(path, part);
  }
  return path;
}

}  // namespace

Result translatePath(const std::string& path, std::string* hostPath) {
  if (deviceFor(path, hostPath)) return rc::ok;
  if (path.empty()) return rc::fileNotFound;
  std::string base;
  std::string_view rest;
  Result result = splitBase(path, &base, &rest);
  if (result != rc::ok) return result;
  std::vector<std::string_view> parts = componentsOf(rest);
  if (path[0] != '/') stayOnDrive(hasDriveLetter(path) || path[0] == '\\', &parts);
  std::string direct = base;
  for (std::string_view part : parts) {
    if (part.size() > NAME_MAX) return rc::nameTooLong;
    direct = joined(direct, part);
  }
  if (direct.size() >= PATH_MAX) return rc::nameTooLong;
  if (direct.empty()) direct = ".";
  // The usual case: every name is spelt as on disk.
  if (exists(direct)) {
    *hostPath = std::move(direct);
    return rc::ok;
  }
  *hostPath = matchedPath(base, parts);
  if (hostPath->empty()) *hostPath = ".";
  return rc::ok;
}

Result resultForPath(int err, const std::string& hostPath) {
  if (err != ENOENT) return resultFromErrno(err);
  size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return rc::fileNotFound;
  std::string parent = slash == 0 ? "/" : hostPath.substr(0, slash);
  struct stat status;
  bool parentIsDirectory = stat(parent.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  return resultFromErrno(err, parentIsDirectory);
}

}  // namespace brv
