/*
 * Holds one directory open and answers questions about its entries by name. open() translates the
 * path once and keeps both the handle and the host path. look() then asks for the status relative
 * to the handle, and needs the host path only when the exact spelling is not there and the name
 * has to be found without regard to case. The handle has one owner: a move leaves -1 behind, and
 * -1 makes look() answer with an invalid handle.
 */
#include "platform/directory_looks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/device_names.h"
#include "platform/file_status.h"
#include "platform/listing_cache.h"
#include "platform/paths.h"

namespace brv {
namespace {

// A separator or ".." would lead out of the directory, and an embedded zero byte would cut the
// name short at c_str().
bool isSingleComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

LookedAtDirectory::~LookedAtDirectory() {
  // a handle opened only for looking has nothing to lose on close
  if (fd_ >= 0) (void)::close(fd_);
}

LookedAtDirectory::LookedAtDirectory(LookedAtDirectory&& other) noexcept
    : fd_(other.fd_), hostPath_(std::move(other.hostPath_)) {
  // Without this both destructors would close the same descriptor.
  other.fd_ = -1;
}

LookedAtDirectory& LookedAtDirectory::operator=(LookedAtDirectory&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) (void)::close(fd_);  // as in the destructor
    fd_ = other.fd_;
    hostPath_ = std::move(other.hostPath_);
    other.fd_ = -1;
  }
  return *this;
}

Result LookedAtDirectory::open(const std::string& path) {
  std::string hostPath;
  if (Result result = translatePath(path, &hostPath); result != rc::ok) return result;
  int fd = -1;
  do {
    // O_PATH yields a handle that serves as a starting point for fstatat but cannot read the
    // directory, so no read permission on it is needed.
    fd = ::open(hostPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENOTDIR) return rc::accessDenied;
    Result result = resultForPath(errno, hostPath);
    // What is missing here is a directory, so 2 is turned into 3.
    return result == rc::fileNotFound ? rc::pathNotFound : result;
  }
  // The old handle goes only after the new one is open: a failed open leaves the object as it was.
  if (fd_ >= 0) (void)::close(fd_);  // replaced; it was only looked through
  fd_ = fd;
  hostPath_ = std::move(hostPath);
  return rc::ok;
}

Result LookedAtDirectory::look(const std::string& name, bool followLink, EntryLook* found) const {
  if (fd_ < 0) return rc::invalidHandle;
  if (!isSingleComponent(name)) return rc::invalidParameter;
  // Device names are settled before the disk is asked, so an entry that happens to be called NUL
  // is never looked at.
  if (consoleOrNull(name) != DeviceName::none) {
    *found = EntryLook{};
    return rc::ok;
  }
  if (isDeviceName(name)) return rc::fileNotFound;
  const int flags = followLink ? 0 : AT_SYMLINK_NOFOLLOW;
  struct stat status;
  int failed = fstatat(fd_, name.c_str(), &status, flags);
  // A followed link that leads nowhere also gives ENOENT. Its own name is then found in the
  // listing, the second look fails the same way, and the answer is 2.
  if (failed != 0 && errno == ENOENT) {
    // The usual name is spelt as on disk; else the spelling of the listing.
    std::string spelling;
    if (!findNameIgnoringCase(hostPath_, name, &spelling)) return rc::fileNotFound;
    failed = fstatat(fd_, spelling.c_str(), &status, flags);
  }
  if (failed != 0) {
    return errno == ENOENT || errno == ENOTDIR ? rc::fileNotFound : resultFromErrno(errno);
  }
  found->kind = fileKindOfMode(status.st_mode);
  found->size = clampedSize(status.st_size);
  found->written = localDateTime(status.st_mtim);
  return rc::ok;
}

}  // namespace brv
