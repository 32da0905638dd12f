// Loaded into a program under test with LD_PRELOAD, never linked into one:
// stops the program at chosen points of its reads and writes of one file,
// so that a test can aim a kill or a host's edit at them.
//
//   BRV_TEST_STOP_FILE        the file's path ends in this ("/FILE.DAT")
//   BRV_TEST_KILL_AFTER_BYTES the process kills itself (SIGKILL) once it has
//                             written this many bytes to the file; the write
//                             that crosses the count puts out only its part
//   BRV_TEST_STOP_AT_READ     the process stops itself (SIGSTOP) before its
//                             read number N (1 first) of the file
//   BRV_TEST_LOCK_FILE        another file, whose path ends in this
//   BRV_TEST_STOP_AT_LOCK     the process stops itself before its byte-range
//                             lock call number N on that file
//   BRV_TEST_FAIL_DELETE      a delete (unlink) of a path that ends in this
//                             fails with EACCES, as on a file system that
//                             refuses it
//   BRV_TEST_FAIL_CLOSE       the close of a file whose path holds this
//                             ("/.fbasefix-move.") closes it but answers EIO,
//                             as a network file system that could not write
//                             back does
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

struct Settings {
  const char* file = nullptr;
  unsigned long long killAfter = 0;  // 0: never
  unsigned long long stopAtRead = 0;
  unsigned long long written = 0;
  unsigned long long reads = 0;
  const char* lockFile = nullptr;
  unsigned long long stopAtLock = 0;
  unsigned long long locks = 0;
  const char* failDelete = nullptr;
  const char* failClose = nullptr;
};

Settings& settings() {
  static Settings s = [] {
    Settings read;
    read.file = getenv("BRV_TEST_STOP_FILE");
    if (const char* n = getenv("BRV_TEST_KILL_AFTER_BYTES"))
      read.killAfter = strtoull(n, nullptr, 10);
    if (const char* n = getenv("BRV_TEST_STOP_AT_READ")) read.stopAtRead = strtoull(n, nullptr, 10);
    read.lockFile = getenv("BRV_TEST_LOCK_FILE");
    if (const char* n = getenv("BRV_TEST_STOP_AT_LOCK")) read.stopAtLock = strtoull(n, nullptr, 10);
    read.failDelete = getenv("BRV_TEST_FAIL_DELETE");
    read.failClose = getenv("BRV_TEST_FAIL_CLOSE");
    return read;
  }();
  return s;
}

// The path of `fd` in `target`; false when it has none.
bool pathOf(int fd, char (&target)[4096], size_t* length) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t got = readlink(link, target, sizeof target - 1);
  if (got < 0) return false;
  target[got] = '\0';
  *length = static_cast<size_t>(got);
  return true;
}

bool pathEndsIn(int fd, const char* file) {
  if (file == nullptr || *file == '\0') return false;
  char target[4096];
  size_t length = 0;
  if (!pathOf(fd, target, &length)) return false;
  size_t suffix = strlen(file);
  return length >= suffix && strcmp(target + length - suffix, file) == 0;
}

bool pathHolds(int fd, const char* part) {
  if (part == nullptr || *part == '\0') return false;
  char target[4096];
  size_t length = 0;
  return pathOf(fd, target, &length) && strstr(target, part) != nullptr;
}

bool isTheFile(int fd) { return pathEndsIn(fd, settings().file); }

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The part of an `n`-byte write to let through; kills the process after it
// when the count is reached.
template <typename Write>
ssize_t countedWrite(int fd, size_t n, Write write) {
  Settings& s = settings();
  if (s.killAfter == 0 || !isTheFile(fd)) return write(n);
  if (s.written + n < s.killAfter) {
    ssize_t done = write(n);
    if (done > 0) s.written += static_cast<unsigned long long>(done);
    return done;
  }
  size_t part = static_cast<size_t>(s.killAfter - s.written);
  if (part > 0) write(part);
  kill(getpid(), SIGKILL);
  return -1;
}

void beforeRead(int fd) {
  Settings& s = settings();
  if (s.stopAtRead == 0 || !isTheFile(fd)) return;
  if (++s.reads == s.stopAtRead) raise(SIGSTOP);
}

void beforeLock(int fd) {
  Settings& s = settings();
  if (s.stopAtLock == 0 || !pathEndsIn(fd, s.lockFile)) return;
  if (++s.locks == s.stopAtLock) raise(SIGSTOP);
}

}  // namespace

extern "C" {

// The third argument is passed on as it came (a pointer or an integer in
// the same register on this machine's calling convention).
int fcntl(int fd, int command, ...) {
  static auto real = next<int (*)(int, int, ...)>("fcntl");
  va_list rest;
  va_start(rest, command);
  void* argument = va_arg(rest, void*);
  va_end(rest);
  if (command == F_OFD_SETLK) beforeLock(fd);
  return real(fd, command, argument);
}

int close(int fd) {
  static auto real = next<int (*)(int)>("close");
  bool fail = pathHolds(fd, settings().failClose);
  int done = real(fd);
  if (fail && done == 0) {
    errno = EIO;
    return -1;
  }
  return done;
}

ssize_t write(int fd, const void* buffer, size_t n) {
  static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  return countedWrite(fd, n, [&](size_t part) { return real(fd, buffer, part); });
}

ssize_t pwrite(int fd, const void* buffer, size_t n, off_t offset) {
  static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return countedWrite(fd, n, [&](size_t part) { return real(fd, buffer, part, offset); });
}

ssize_t pwrite64(int fd, const void* buffer, size_t n, off_t offset) {
  return pwrite(fd, buffer, n, offset);
}

ssize_t read(int fd, void* buffer, size_t n) {
  static auto real = next<ssize_t (*)(int, void*, size_t)>("read");
  beforeRead(fd);
  return real(fd, buffer, n);
}

ssize_t pread(int fd, void* buffer, size_t n, off_t offset) {
  static auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  beforeRead(fd);
  return real(fd, buffer, n, offset);
}

ssize_t pread64(int fd, void* buffer, size_t n, off_t offset) {
  return pread(fd, buffer, n, offset);
}

int unlink(const char* path) {
  static auto real = next<int (*)(const char*)>("unlink");
  const char* suffix = settings().failDelete;
  size_t length = strlen(path), suffixLength = suffix == nullptr ? 0 : strlen(suffix);
  if (suffixLength != 0 && length >= suffixLength &&
      strcmp(path + length - suffixLength, suffix) == 0) {
    errno = EACCES;
    return -1;
  }
  return real(path);
}

}  // extern "C"
