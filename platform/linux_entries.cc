/*
 * Works on directory entries through direct system calls and turns errno into host result codes.
 * Calls that add, rename or remove an entry also drop the cached listing of its directory once
 * they have succeeded, so later lookups don't see the old names. A new file can be written under a
 * unique name and then moved over its final one with replaceEntry.
 */
#include "platform/linux_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/drives.h"
#include "platform/eintr.h"
#include "platform/listing_cache.h"

namespace brv {
namespace {

// Six letters and digits, different on every call of every process.
std::string uniqueSuffix() {
  static uint64_t counter = 0;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  uint64_t seed = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(getpid()) << 32) ^
                  (++counter * 7919);
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  // Takes base-36 digits, lowest first: a seed of 37 gives "bbaaaa".
  for (int i = 0; i < 6; ++i, seed /= 36) suffix += kLetters[seed % 36];
  return suffix;
}

}  // namespace

Result queryEntryKind(const std::string& linuxPath, EntryKind* kind) {
  struct stat status;
  if (lstat(linuxPath.c_str(), &status) != 0) {
    *kind = EntryKind::missing;
    // A missing entry is an answer, not a failure; other errors give their code, with the kind
    // still set to missing.
    return errno == ENOENT ? rc::ok : resultFromErrno(errno);
  }
  if (S_ISREG(status.st_mode)) {
    *kind = EntryKind::regular;
  } else if (S_ISDIR(status.st_mode)) {
    *kind = EntryKind::directory;
  } else if (S_ISLNK(status.st_mode)) {
    *kind = EntryKind::link;
  } else {
    *kind = EntryKind::other;
  }
  return rc::ok;
}

Result listEntryNames(const std::string& linuxDirectory, std::vector<std::string>* names) {
  names->clear();
  // An empty name stands for the current directory.
  DIR* dir = opendir(linuxDirectory.empty() ? "." : linuxDirectory.c_str());
  if (!dir) return resultFromErrno(errno);
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names->push_back(name);
  }
  closedir(dir);
  return rc::ok;
}

Result createUniqueFile(const std::string& linuxDirectory, const std::string& prefix,
                        std::string* linuxPath, Handle* handle) {
  std::string folder = linuxDirectory.empty() ? "." : linuxDirectory;
  if (folder.back() != '/') folder += '/';
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = folder + prefix + uniqueSuffix();
    // O_EXCL makes the open fail when the name exists, even as a dangling link, so a clash is
    // never written through.
    int fd = retryOnInterrupt([&] {
      return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    });
    if (fd >= 0) {
      *linuxPath = path;
      *handle = fd;
      forgetDirectoryOf(path);
      return rc::ok;
    }
    // Only a name clash is worth another suffix; other errors would come back on each attempt.
    if (errno != EEXIST) return resultFromErrno(errno);
  }
  return rc::fileExists;
}

Result openRegularFile(const std::string& linuxPath, Handle* handle) {
  // O_NONBLOCK keeps a FIFO without a writer from blocking the open, and O_NOCTTY keeps a terminal
  // from becoming the controlling one.
  int fd = retryOnInterrupt([&] {
    return open(linuxPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  });
  // ELOOP is how O_NOFOLLOW reports a link as the last component.
  if (fd < 0) return errno == ELOOP ? rc::accessDenied : resultFromErrno(errno);
  struct stat status;
  // Checks the descriptor, not the name, so the answer holds for what was really opened. F_SETFL
  // with 0 then clears O_NONBLOCK for later reads.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
    close(fd);
    return rc::accessDenied;
  }
  *handle = fd;
  return rc::ok;
}

Result replaceEntry(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) return resultFromErrno(errno);
  forgetDirectoryOf(from);
  // A rename can change two directories, so both listings are dropped.
  forgetDirectoryOf(to);
  return rc::ok;
}

Result removeEntry(const std::string& linuxPath) {
  if (unlink(linuxPath.c_str()) != 0)
    return errno == EISDIR ? rc::accessDenied : resultFromErrno(errno);
  forgetDirectoryOf(linuxPath);
  return rc::ok;
}

Result setFileTimeOf(Handle handle, int64_t secondsSinceEpoch) {
  timespec times[2];
  // The first element is the access time, the second the modification time.
  times[0].tv_sec = static_cast<time_t>(secondsSinceEpoch);
  times[0].tv_nsec = 0;
  times[1] = times[0];
  return futimens(handle, times) == 0 ? rc::ok : resultFromErrno(errno);
}

std::string scratchDirectoryRoot() {
  std::string directory = environmentValue("TMPDIR");
  return directory.empty() ? "/tmp" : directory;
}

}  // namespace brv
