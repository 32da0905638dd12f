/*
 * Walks a drive one directory at a time by handles instead of whole paths. openRoot starts at the
 * directory mapped to a letter, openChild goes one name down relative to its parent's handle, and
 * entries lists what an open directory holds. A name is taken exactly as given if it exists, else
 * in the first spelling that differs only in case. Links below the root are listed but never
 * entered.
 */
#include "platform/drive_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/drives.h"
#include "platform/eintr.h"
#include "platform/file_status.h"

namespace brv {
namespace {

// O_NOFOLLOW makes the open fail when the name itself is a link, instead of entering its target.
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The names in the directory open as `fd`, "." and ".." left out, sorted.
Result namesIn(int fd, std::vector<std::string>* names) {
  // closedir also closes the descriptor it was given, so the listing works on a copy and fd stays
  // open for later calls. The copy is numbered 3 or higher, clear of the standard handles.
  int copy = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (copy < 0) return resultFromErrno(errno);
  DIR* dir = fdopendir(copy);
  if (dir == nullptr) {
    // Saved first, because close may change errno.
    int error = errno;
    close(copy);
    return resultFromErrno(error);
  }
  // The copy shares its read position with fd, so without this a second listing would start where
  // the last one ended.
  rewinddir(dir);
  while (const dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names->push_back(name);
  }
  closedir(dir);
  std::sort(names->begin(), names->end());
  return rc::ok;
}

// Where the host's case-insensitive file system would have found `name`.
std::string spellingOf(int fd, const std::string& name) {
  struct stat status;
  // An exact match wins and spares reading the directory.
  if (fstatat(fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return name;
  std::vector<std::string> names;
  if (namesIn(fd, &names) != rc::ok) return name;
  // The names are sorted, so for "area" the entry "AREA" is chosen before "Area".
  for (const std::string& candidate : names) {
    if (strcasecmp(candidate.c_str(), name.c_str()) == 0) return candidate;
  }
  // Nothing matched; the name goes back unchanged and the caller's open reports the failure.
  return name;
}

}  // namespace

DriveDirectory::~DriveDirectory() {
  if (fd_ >= 0) close(fd_);
}

Result DriveDirectory::openRoot(char letter) {
  std::string root = driveDirectory(letter);
  if (root.empty()) return rc::invalidDrive;
  // Opened without O_NOFOLLOW, unlike the children: the directory a drive is mapped to may itself
  // be a link.
  fd_ = retryOnInterrupt([&] { return open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  return fd_ >= 0 ? rc::ok : resultFromErrno(errno, /*onLastComponent=*/false);
}

Result DriveDirectory::openChild(const DriveDirectory& parent, const std::string& name,
                                 std::string* spelled) {
  *spelled = spellingOf(parent.fd_, name);
  // Refusing "." and ".." keeps each step going downwards, never back to the parent or to the same
  // directory.
  if (spelled->empty() || *spelled == "." || *spelled == "..") return rc::pathNotFound;
  fd_ = retryOnInterrupt([&] { return openat(parent.fd_, spelled->c_str(), kDirectoryFlags); });
  if (fd_ >= 0) return rc::ok;
  // A link (ELOOP) or a file (ENOTDIR) leads through no directory.
  return errno == EACCES ? rc::accessDenied : rc::pathNotFound;
}

Result DriveDirectory::entries(std::vector<DriveEntry>* found) const {
  found->clear();
  std::vector<std::string> names;
  Result result = namesIn(fd_, &names);
  if (result != rc::ok) return result;
  for (const std::string& name : names) {
    struct stat status;
    // An entry deleted since the names were read is skipped, not reported as an error.
    if (fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    DriveEntry entry;
    entry.name = name;
    entry.link = S_ISLNK(status.st_mode);
    // For a link the second call overwrites status with the target's, so kind and size below are
    // the target's while entry.link keeps the fact. A dangling link is left out.
    if (entry.link && fstatat(fd_, name.c_str(), &status, 0) != 0) continue;
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) continue;
    entry.directory = S_ISDIR(status.st_mode);
    entry.size = entry.directory ? 0 : clampedSize(status.st_size);
    found->push_back(std::move(entry));
  }
  return rc::ok;
}

}  // namespace brv
