// Loaded into a program under test with LD_PRELOAD, never linked into one:
// makes the reads, the closes or the shared mappings of one file fail, as a
// failing disk, a network file system that could not write back or a file
// system that maps nothing shared would.
//
//   BRV_TEST_FAIL_READS      reads of a file whose path ends in this fail
//                            with EIO
//   BRV_TEST_FAIL_READS_FROM only from read number N (1 first) of that file
//                            on; every read when unset
//   BRV_TEST_FAIL_MMAP       shared mappings of a file whose path ends in
//                            this fail with ENODEV (a GlusterFS mount with
//                            direct I/O)
//   BRV_TEST_FAIL_MMAP_FROM  only from mapping number N (1 first) on
//   BRV_TEST_FAIL_CLOSE      closes of a file whose path ends in this close
//                            it but answer EIO
//   BRV_TEST_FAIL_IN         only in the program of this name, not in the
//                            commands it starts
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

bool pathEndsIn(int fd, const char* suffix) {
  if (suffix == nullptr || *suffix == '\0' || fd < 0) return false;
  char link[64], target[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = readlink(link, target, sizeof target - 1);
  if (length < 0) return false;
  target[length] = '\0';
  size_t size = strlen(suffix);
  return static_cast<size_t>(length) >= size && strcmp(target + length - size, suffix) == 0;
}

bool inTheProgram() {
  static bool in = [] {
    const char* name = getenv("BRV_TEST_FAIL_IN");
    return name == nullptr || strcmp(name, program_invocation_short_name) == 0;
  }();
  return in;
}

unsigned long long numberSetting(const char* name) {
  const char* n = getenv(name);
  return n != nullptr ? strtoull(n, nullptr, 10) : 1ull;
}

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Whether this read of `fd` is to fail (EIO set).
bool readFails(int fd) {
  // Looked up at each call, as for mmap below.
  static unsigned long long reads = 0;
  if (!pathEndsIn(fd, getenv("BRV_TEST_FAIL_READS")) || !inTheProgram()) return false;
  if (++reads < numberSetting("BRV_TEST_FAIL_READS_FROM")) return false;
  errno = EIO;
  return true;
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t n) {
  static auto real = next<ssize_t (*)(int, void*, size_t)>("read");
  if (readFails(fd)) return -1;
  return real(fd, buffer, n);
}

ssize_t pread(int fd, void* buffer, size_t n, off_t offset) {
  static auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  if (readFails(fd)) return -1;
  return real(fd, buffer, n, offset);
}

ssize_t pread64(int fd, void* buffer, size_t n, off_t offset) {
  return pread(fd, buffer, n, offset);
}

int close(int fd) {
  static auto real = next<int (*)(int)>("close");
  bool fail = pathEndsIn(fd, getenv("BRV_TEST_FAIL_CLOSE")) && inTheProgram();
  int done = real(fd);
  if (!fail || done != 0) return done;
  errno = EIO;
  return -1;
}

void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) {
  static auto real = next<void* (*)(void*, size_t, int, int, int, off_t)>("mmap");
  // Looked up at each call: a sanitizer runtime maps memory before the
  // environment can be read, and a value kept from then would be none.
  static unsigned long long mappings = 0;
  if ((flags & MAP_SHARED) != 0 && fd >= 0 && pathEndsIn(fd, getenv("BRV_TEST_FAIL_MMAP")) &&
      inTheProgram() && ++mappings >= numberSetting("BRV_TEST_FAIL_MMAP_FROM")) {
    errno = ENODEV;
    return MAP_FAILED;
  }
  return real(address, length, protection, flags, fd, offset);
}

void* mmap64(void* address, size_t length, int protection, int flags, int fd, off_t offset) {
  return mmap(address, length, protection, flags, fd, offset);
}

}  // extern "C"
