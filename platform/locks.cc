// Byte-range locks, and the lock test of reads and writes on shared files.
//
// Locks are open-file-description locks (F_OFD_SETLK), not classic POSIX
// locks (F_SETLK). Classic locks belong to the process: they never conflict
// between two handles of one program, and closing ANY descriptor of a file
// drops every lock the process holds on it, so an existence test that opens
// and closes MSG.DAT would silently release an append lock held through
// another handle. OFD locks belong to the handle, conflict between handles
// even inside one process, and go only when that handle is closed, as the
// host's locks did. A refused lock answers EAGAIN or EACCES (the systems
// differ); both mean "locked". Locks never wait: callers retry.
#include "platform/locks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/eintr.h"

namespace brv {
namespace {

std::vector<bool>& sharedTable() {
  static std::vector<bool> table;
  return table;
}

// The regions each handle holds locked itself: a write inside one needs no
// test for other holders, since a held write lock excludes every other.
struct Region {
  uint32_t start;
  uint32_t length;
};
std::vector<std::vector<Region>>& ownLocks() {
  static std::vector<std::vector<Region>> table;
  return table;
}

void rememberLock(Handle handle, uint32_t start, uint32_t length) {
  auto& table = ownLocks();
  if (static_cast<size_t>(handle) >= table.size()) table.resize(handle + 1);
  table[handle].push_back({start, length});
}

void forgetLock(Handle handle, uint32_t start, uint32_t length) {
  auto& table = ownLocks();
  if (static_cast<size_t>(handle) >= table.size()) return;
  auto& regions = table[handle];
  std::erase_if(regions, [&](const Region& r) {
    return r.start >= start && uint64_t{r.start} + r.length <= uint64_t{start} + length;
  });
}

bool heldByThisHandle(Handle handle, off_t start, uint32_t length) {
  const auto& table = ownLocks();
  if (static_cast<size_t>(handle) >= table.size()) return false;
  for (const Region& r : table[handle]) {
    if (r.start <= start && start + off_t{length} <= off_t{r.start} + r.length) return true;
  }
  return false;
}

struct flock regionOf(short type, off_t start, off_t length) {
  struct flock region {};
  region.l_type = type;
  region.l_whence = SEEK_SET;
  region.l_start = start;
  region.l_len = length;
  region.l_pid = 0;  // required for OFD locks
  return region;
}

Result setLock(Handle handle, short type, uint32_t start, uint32_t length) {
  struct flock region = regionOf(type, start, length);
  if (retryOnInterrupt([&] { return fcntl(handle, F_OFD_SETLK, &region); }) == 0) return rc::ok;
  if (errno == EAGAIN || errno == EACCES) return rc::lockViolation;
  return resultFromErrno(errno);
}

// True when another handle holds a lock that conflicts with `type` on
// [start, start + length).
bool heldByOther(Handle handle, short type, off_t start, off_t length) {
  struct flock region = regionOf(type, start, length);
  if (retryOnInterrupt([&] { return fcntl(handle, F_OFD_GETLK, &region); }) != 0) return false;
  return region.l_type != F_UNLCK;
}

}  // namespace

void markShared(Handle handle, bool shared) {
  if (handle < 0) return;
  auto& table = sharedTable();
  if (!shared && static_cast<size_t>(handle) < ownLocks().size())
    ownLocks()[handle].clear();  // closing the handle drops its locks
  if (static_cast<size_t>(handle) >= table.size()) {
    if (!shared) return;
    table.resize(handle + 1);
  }
  table[handle] = shared;
}

bool isShared(Handle handle) {
  const auto& table = sharedTable();
  return handle >= 0 && static_cast<size_t>(handle) < table.size() && table[handle];
}

Result checkRegionFree(Handle handle, uint32_t length, bool forWrite) {
  if (length == 0) return rc::ok;
  off_t position = lseek(handle, 0, SEEK_CUR);
  if (position < 0) return rc::ok;  // a pipe holds no locks
  return checkRegionFreeAt(handle, position, length, forWrite);
}

Result checkRegionFreeAt(Handle handle, off_t position, uint32_t length, bool forWrite) {
  if (length == 0 || heldByThisHandle(handle, position, length)) return rc::ok;
  if (forWrite) {
    return heldByOther(handle, F_WRLCK, position, length) ? rc::lockViolation : rc::ok;
  }
  if (!heldByOther(handle, F_RDLCK, position, length)) return rc::ok;
  // A read touches only the bytes that exist: a lock past the end (an
  // appender's next record) does not stop it.
  struct stat status;
  if (fstat(handle, &status) != 0) return rc::lockViolation;
  off_t end = std::min<off_t>(position + length, status.st_size);
  if (end <= position) return rc::ok;
  return heldByOther(handle, F_RDLCK, position, end - position) ? rc::lockViolation : rc::ok;
}

Result lockRegion(Handle handle, uint32_t start, uint32_t length) {
  if (length == 0) return rc::ok;
  Result result = setLock(handle, F_WRLCK, start, length);
  if (result == rc::ok) rememberLock(handle, start, length);
  // A handle open for reading only can hold a read lock, which still keeps
  // every writer out (and is not remembered: it lets no write through).
  if (result == rc::invalidHandle && fcntl(handle, F_GETFD) != -1)
    result = setLock(handle, F_RDLCK, start, length);
  return result;
}

Result unlockRegion(Handle handle, uint32_t start, uint32_t length) {
  if (length == 0) return rc::ok;
  forgetLock(handle, start, length);
  return setLock(handle, F_UNLCK, start, length);
}

}  // namespace brv
