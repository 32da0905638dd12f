/*
 * Makes directories of mode 0700 and removes whole trees. Removal first tries a plain unlink, then
 * opens the path as a directory, empties it recursively through descriptors and removes the bare
 * name. Changes are told to the listing cache through forgetDirectoryOf, and errno values leave as
 * host codes.
 */
#include "platform/private_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/listing_cache.h"

namespace brv {
namespace {

// Empties the directory open as `fd` and closes it. Entries are opened
// relative to it with O_NOFOLLOW, so a link is unlinked and never entered.
int emptyDirectory(int fd) {
  // On success the stream owns `fd` and closedir closes it; on failure it is still ours to close.
  DIR* dir = fdopendir(fd);
  if (!dir) {
    int error = errno;
    close(fd);
    return error;
  }
  // Names are gathered before the first removal, since readdir promises no steady listing while
  // entries vanish.
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  int error = 0;
  for (const std::string& name : names) {
    if (unlinkat(fd, name.c_str(), 0) == 0 || errno == ENOENT) continue;
    // Unlinking a directory gives EISDIR on Linux and EPERM under POSIX. Any other error is noted
    // and the remaining entries are still tried.
    if (errno != EISDIR && errno != EPERM) {
      error = errno;
      continue;
    }
    int child = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (child < 0) {
      error = errno;
      continue;
    }
    if (int inner = emptyDirectory(child)) error = inner;
    if (unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) error = errno;
  }
  closedir(dir);
  return error;
}

}  // namespace

Result makePrivateDirectory(const std::string& linuxPath) {
  if (mkdir(linuxPath.c_str(), 0700) != 0) return resultFromErrno(errno);
  // Done before chmod, because the directory exists even when chmod fails.
  forgetDirectoryOf(linuxPath);
  // The umask may have taken bits away, never added any; set exactly 0700.
  if (chmod(linuxPath.c_str(), 0700) != 0) return resultFromErrno(errno);
  return rc::ok;
}

Result makeUniquePrivateDirectory(const std::string& linuxParent, const std::string& prefix,
                                  std::string* linuxPath) {
  std::string pattern = linuxParent;
  if (pattern.empty()) pattern = ".";
  if (pattern.back() != '/') pattern += '/';
  pattern += prefix + "XXXXXX";
  // mkdtemp writes the chosen name over the X's, so it needs a writable buffer ending in a zero
  // byte. "/tmp" and "ID7." give "/tmp/ID7.XXXXXX".
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) return resultFromErrno(errno);
  *linuxPath = name.data();
  forgetDirectoryOf(*linuxPath);
  return rc::ok;
}

Result removeTree(const std::string& linuxPath) {
  if (unlink(linuxPath.c_str()) == 0) {
    forgetDirectoryOf(linuxPath);
    return rc::ok;
  }
  if (errno == ENOENT) return rc::ok;
  int fd = open(linuxPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return resultFromErrno(errno);
  int error = emptyDirectory(fd);
  // An earlier error from inside is kept, as rmdir would then tend to report just ENOTEMPTY.
  if (rmdir(linuxPath.c_str()) != 0 && errno != ENOENT && error == 0) error = errno;
  forgetDirectoryOf(linuxPath);
  return error ? resultFromErrno(error) : rc::ok;
}

}  // namespace brv
