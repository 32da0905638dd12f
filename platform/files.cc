// Open, read, write, seek, size, flush and close on handles.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/device_files.h"
#include "platform/device_names.h"
#include "platform/eintr.h"
#include "platform/listing_cache.h"
#include "platform/locks.h"
#include "platform/paths.h"

namespace brv {
namespace {

constexpr uint32_t kLargestSize = 4294967295u;

// What decodeOpen reads out of the open flag; openOrCreate and openDeviceFile act on it.
struct OpenActions {
  bool openExisting;  // else an existing file fails with 80
  bool replace;       // cut an existing file to 0
  bool create;        // else a missing file fails
};

// The low four bits of `openFlag` say what to do with an existing file, the next four what to do
// with a missing one. 0x12 gives 2 and 1: cut an existing file to 0, create a missing one. 0x01
// opens an existing file and fails on a missing one.
Result decodeOpen(uint16_t openFlag, uint16_t openMode, OpenActions* actions, int* flags) {
  unsigned onExisting = openFlag & 0x0F;
  unsigned onMissing = (openFlag >> 4) & 0x0F;
  unsigned access = openMode & 0x07;
  if (onExisting > 2 || onMissing > 1 || openFlag == 0 || access > 2) return rc::invalidParameter;
  *actions = {onExisting != 0, onExisting == 2, onMissing == 1};
  static constexpr int kAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
  *flags = kAccess[access] | O_NOCTTY;
  // Without this flag the descriptor stays open across an exec, which is how a child program
  // inherits it.
  if (openMode & kNoInherit) *flags |= O_CLOEXEC;
  return rc::ok;
}

// Opens, telling apart an existing file from a created one; a file that
// appears or goes between the two tries is tried again.
Result openOrCreate(const std::string& hostPath, const OpenActions& actions, int flags, int* fd,
                    uint16_t* action) {
  // The limit keeps a name that comes and goes all the time from holding the caller here forever.
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (actions.openExisting) {
      int extra = actions.replace ? O_TRUNC : 0;
      *fd = retryOnInterrupt([&] { return open(hostPath.c_str(), flags | extra); });
      if (*fd >= 0) {
        *action = actions.replace ? kActionReplaced : kActionExisted;
        return rc::ok;
      }
      // ENOENT with `create` set is the one failure that goes on to the create below.
      if (errno != ENOENT || !actions.create) return resultForPath(errno, hostPath);
    }
    *fd = retryOnInterrupt([&] { return open(hostPath.c_str(), flags | O_CREAT | O_EXCL, 0666); });
    if (*fd >= 0) {
      *action = kActionCreated;
      // A new name makes a remembered listing of the directory stale; opening an existing file
      // adds no name and needs no such call.
      forgetDirectoryOf(hostPath);
      return rc::ok;
    }
    // EEXIST means that the name appeared after the first try, so the loop goes back to open it.
    // When an existing file is not wanted, it is the final answer.
    if (errno != EEXIST || !actions.openExisting) return resultForPath(errno, hostPath);
  }
  // A link whose target is missing also ends here when creating is allowed: the plain open reports
  // ENOENT and the exclusive create EEXIST, in all eight rounds.
  return rc::accessDenied;
}

// Descriptors 0 to 2 are never data files, even when a program forgot
// ensureStandardHandles, and no file gets the number that means "no file".
int usableHandle(int fd, bool noInherit) {
  if (fd > 2 && fd != kNoFile) return fd;
  // F_DUPFD takes the lowest free number from the given minimum up. The copy does not inherit
  // close-on-exec, so the flag has to be asked for again.
  int moved = fcntl(fd, noInherit ? F_DUPFD_CLOEXEC : F_DUPFD, fd == kNoFile ? kNoFile + 1 : 3);
  if (moved < 0) return fd;
  close(fd);
  return moved;
}

// NUL and CON exist always and are opened as they are; "create new" on
// them fails as on any existing file.
Result openDeviceFile(DeviceName device, const OpenActions& actions, int flags, bool noInherit,
                      Handle* handle, uint16_t* action) {
  if (!actions.openExisting) return rc::fileExists;
  int fd = -1;
  Result result = openDevice(device, flags, &fd);
  if (result != rc::ok) return result;
  fd = usableHandle(fd, noInherit);
  // NUL passes false. The mark makes seekFile, fileSizeOf and setFileSize answer for CON without
  // touching the descriptor.
  markConsole(fd, device == DeviceName::console);
  *handle = fd;
  if (action != nullptr) *action = kActionExisted;
  return rc::ok;
}

uint32_t clamped(off_t value) {
  return value > static_cast<off_t>(kLargestSize) ? kLargestSize : static_cast<uint32_t>(value);
}

}  // namespace

// Flags are checked before anything is opened or created, and device names before the path is
// translated. `*handle` and `*action` are written on success only; `action` may be null.
Result openFile(const std::string& path, uint16_t openFlag, uint16_t openMode, Handle* handle,
                uint16_t* action) {
  OpenActions actions;
  int flags = 0;
  Result result = decodeOpen(openFlag, openMode, &actions, &flags);
  if (result != rc::ok) return result;
  DeviceName device = consoleOrNull(path);
  if (device != DeviceName::none) {
    return openDeviceFile(device, actions, flags, (openMode & kNoInherit) != 0, handle, action);
  }
  // AUX, PRN, COMn, LPTn and CLOCK$ are devices this machine does not have:
  // whoever gives the name, it opens nothing and makes no file.
  if (isDeviceName(path)) return rc::fileNotFound;
  std::string hostPath;
  result = translatePath(path, &hostPath);
  if (result != rc::ok) return result;
  int fd = -1;
  uint16_t done = 0;
  result = openOrCreate(hostPath, actions, flags, &fd, &done);
  if (result != rc::ok) return result;
  struct stat status;
  // Linux lets a directory be opened for reading, so the open alone does not keep directories out.
  if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    close(fd);
    return rc::accessDenied;  // as the host: a directory is no file
  }
  // Has to come before the mark below: marks go by descriptor number, and this call may change it.
  fd = usableHandle(fd, (openMode & kNoInherit) != 0);
  // Of the sharing bits 0x70, the value 0x40 alone turns on the region checks in the read and
  // write functions.
  markShared(fd, (openMode & 0x70) == 0x40);
  *handle = fd;
  if (action != nullptr) *action = done;
  return rc::ok;
}

// Makes one successful read, so `*done` may be less than `length` on a pipe or near the end of a
// file, and is 0 at the end.
Result readFile(Handle handle, void* buffer, uint32_t length, uint32_t* done) {
  *done = 0;
  if (isShared(handle)) {
    Result result = checkRegionFree(handle, length, /*forWrite=*/false);
    if (result != rc::ok) return result;
  }
  ssize_t count = retryOnInterrupt([&] { return read(handle, buffer, length); });
  if (count < 0) return resultFromErrno(errno);
  *done = static_cast<uint32_t>(count);
  return rc::ok;
}

// Goes on after a partial write until all is written. On an error `*done` keeps the bytes already
// out: if 4096 of 10000 were written and the next call fails, it is 4096.
Result writeFile(Handle handle, const void* buffer, uint32_t length, uint32_t* done) {
  *done = 0;
  if (isShared(handle)) {
    Result result = checkRegionFree(handle, length, /*forWrite=*/true);
    if (result != rc::ok) return result;
  }
  const char* bytes = static_cast<const char*>(buffer);
  while (*done < length) {
    ssize_t count = retryOnInterrupt([&] { return write(handle, bytes + *done, length - *done); });
    if (count < 0) return resultFromErrno(errno);
    // A write that takes nothing would otherwise repeat this loop without end.
    if (count == 0) return rc::diskFull;
    *done += static_cast<uint32_t>(count);
  }
  return rc::ok;
}

// pread leaves the handle's file position where it was, so this can be mixed with readFile and
// seekFile.
Result readFileAt(Handle handle, uint32_t offset, void* buffer, uint32_t length, uint32_t* done) {
  *done = 0;
  if (isShared(handle)) {
    Result result = checkRegionFreeAt(handle, offset, length, /*forWrite=*/false);
    if (result != rc::ok) return result;
  }
  ssize_t count = retryOnInterrupt([&] { return pread(handle, buffer, length, off_t{offset}); });
  if (count < 0) return resultFromErrno(errno);
  *done = static_cast<uint32_t>(count);
  return rc::ok;
}

Result writeFileAt(Handle handle, uint32_t offset, const void* buffer, uint32_t length,
                   uint32_t* done) {
  *done = 0;
  if (isShared(handle)) {
    Result result = checkRegionFreeAt(handle, offset, length, /*forWrite=*/true);
    if (result != rc::ok) return result;
  }
  const char* bytes = static_cast<const char*>(buffer);
  while (*done < length) {
    // The sum is made in off_t, not in 32 bits: offset 4294967290 with 10 bytes done goes on at
    // 4294967300 instead of wrapping to 4.
    ssize_t count = retryOnInterrupt(
        [&] { return pwrite(handle, bytes + *done, length - *done, off_t{offset} + *done); });
    if (count < 0) return resultFromErrno(errno);
    if (count == 0) return rc::diskFull;
    *done += static_cast<uint32_t>(count);
  }
  return rc::ok;
}

// `origin` is 0 for the start, 1 for the current position and 2 for the end; a bad one fails on
// the console too. `position` may be null, and stays unchanged on failure.
Result seekFile(Handle handle, int32_t distance, int origin, uint32_t* position) {
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (origin < 0 || origin > 2) return rc::invalidParameter;
  if (isConsole(handle)) {
    if (position != nullptr) *position = 0;
    return rc::ok;
  }
  // A target before the start of the file makes lseek fail, and the position stays as it was.
  off_t offset = lseek(handle, distance, kWhence[origin]);
  if (offset < 0) return resultFromErrno(errno);
  if (position != nullptr) *position = clamped(offset);
  return rc::ok;
}

Result fileSizeOf(Handle handle, uint32_t* size) {
  if (isConsole(handle)) {
    *size = 0;
    return rc::ok;
  }
  struct stat status;
  if (fstat(handle, &status) != 0) return resultFromErrno(errno);
  *size = clamped(status.st_size);
  return rc::ok;
}

Result setFileSize(Handle handle, uint32_t size) {
  if (isConsole(handle)) return rc::ok;  // never the file behind the console
  // Growing a file fills the new part with zeros; the file position does not move in either
  // direction.
  if (retryOnInterrupt([&] { return ftruncate(handle, size); }) != 0) return resultFromErrno(errno);
  return rc::ok;
}

Result flushFile(Handle handle) {
  struct stat status;
  if (fstat(handle, &status) != 0) return resultFromErrno(errno);
  // fdatasync fails on a pipe or terminal, so these count as flushed.
  if (!S_ISREG(status.st_mode)) return rc::ok;  // pipe, terminal, device
  if (retryOnInterrupt([&] { return fdatasync(handle); }) != 0) return resultFromErrno(errno);
  return rc::ok;
}

Result closeFile(Handle handle) {
  if (handle < 0) return rc::invalidHandle;
  // Both marks go before the close: once the number is free, another thread's open may get it, and
  // clearing later would strip the marks of that new file.
  markShared(handle, false);
  markConsole(handle, false);
  // Never retried: after EINTR the descriptor is already gone on Linux.
  if (close(handle) != 0 && errno != EINTR) return resultFromErrno(errno);
  return rc::ok;
}

// Compares device and inode, not names, so another spelling, a hard link or a symbolic link to the
// open file also matches. A path that cannot be translated or a failed stat gives false.
bool namesOpenFile(const std::string& path, Handle handle) {
  std::string hostPath;
  struct stat named, open;
  return translatePath(path, &hostPath) == rc::ok && stat(hostPath.c_str(), &named) == 0 &&
         fstat(handle, &open) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

}  // namespace brv
