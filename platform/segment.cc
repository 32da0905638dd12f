// The host's named shared segments: files in $BRV_SHAREMEM, mapped shared.
#include "platform/segment.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "platform/drives.h"
#include "platform/eintr.h"
#include "platform/paths.h"
#include "platform/shared_storage.h"

namespace brv {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// "\SHAREMEM\brvsuser.1" (any case) -> "brvsuser.1".
std::string segmentName(const std::string& name) {
  size_t start = 0;
  while (start < name.size() && isSeparator(name[start])) ++start;
  static constexpr std::string_view kPrefix = "sharemem";
  // The strict size test keeps the separator lookup inside the string. In "\SHAREMEM\brvsuser.1"
  // start is 1 and index 9 holds the backslash, so the prefix may be cut; "\SHAREMEMX\a" has an X
  // there and loses only its leading backslash.
  bool prefixed = name.size() > start + kPrefix.size() && isSeparator(name[start + kPrefix.size()]);
  for (size_t i = 0; prefixed && i < kPrefix.size(); ++i)
    prefixed = std::tolower(static_cast<unsigned char>(name[start + i])) == kPrefix[i];
  if (prefixed) start += kPrefix.size();
  while (start < name.size() && isSeparator(name[start])) ++start;
  // The rest keeps the case it was given; finding a file spelled in another case is left to
  // translatePath.
  return name.substr(start);
}

// Said once per run: segments on storage other machines share are not
// the host's live memory of this machine.
void warnOfSharedStorage(const std::string& directory) {
  static bool told = false;
  if (told) return;
  // Set before the checks, so only the first directory asked about is examined, even when nothing
  // gets printed for it.
  told = true;
  std::string hostDirectory;
  if (translatePath(directory, &hostDirectory) != rc::ok) return;
  std::string kind = sharedStorageOf(hostDirectory);
  if (kind.empty()) return;
  std::string warning = "Warning: BRV_SHAREMEM \"" + directory + "\" lies on a " + kind +
                        " file system; the host's segments belong to one machine"
                        " (keep them on its own /dev/shm)\n";
  // A warning only: a console that takes no output changes nothing.
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, warning.data(), warning.size());
}

}  // namespace

std::string sharedSegmentPath(const std::string& name) {
  std::string directory = environmentValue("BRV_SHAREMEM");
  if (directory.empty()) directory = "/dev/shm";
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  warnOfSharedStorage(directory);
  return directory + "/" + segmentName(name);
}

// Clears *segment first, so every failure leaves data null and size 0. That does not unmap a
// mapping it still holds: close it before reusing the struct.
Result openSharedSegment(const std::string& name, size_t neededSize, SharedSegment* segment) {
  *segment = {};
  std::string hostPath;
  Result result = translatePath(sharedSegmentPath(name), &hostPath);
  if (result != rc::ok) return result;
  int fd = retryOnInterrupt([&] { return open(hostPath.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY); });
  if (fd < 0) return errno == ENOENT ? rc::fileNotFound : resultFromErrno(errno);
  struct stat status;
  // mmap refuses a length of 0, so an empty file is unusable even when neededSize is 0.
  bool usable = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
                static_cast<size_t>(status.st_size) >= neededSize;
  void* mapped = MAP_FAILED;
  if (usable) mapped = mmap(nullptr, status.st_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // Saved at once because close may change errno. The mapping itself outlives the descriptor.
  int mapError = errno;
  close(fd);
  if (!usable) return rc::fileNotFound;  // too small counts as absent
  if (mapped == MAP_FAILED) return resultFromErrno(mapError);
  segment->data = static_cast<uint8_t*>(mapped);
  // The whole file is mapped, so this can exceed neededSize; closeSharedSegment passes it to
  // munmap, so callers must leave it unchanged.
  segment->size = static_cast<size_t>(status.st_size);
  return rc::ok;
}

// Resetting the struct makes a second close do nothing; pointers taken from data are invalid
// afterwards.
void closeSharedSegment(SharedSegment* segment) {
  if (segment->data != nullptr) munmap(segment->data, segment->size);
  *segment = {};
}

}  // namespace brv
