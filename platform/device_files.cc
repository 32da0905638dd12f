/*
 * Opens the null device and the console without creating a file, and keeps track of which handles
 * are the console. The marks live in one table for the whole process, which markConsole writes and
 * isConsole reads; a handle beyond its end is no console.
 */
#include "platform/device_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/eintr.h"

namespace brv {
namespace {

std::vector<bool>& consoleTable() {
  static std::vector<bool> table;
  return table;
}

}  // namespace

Result openDevice(DeviceName device, int flags, int* fd) {
  if (device == DeviceName::null) {
    *fd = retryOnInterrupt([&] { return open("/dev/null", flags); });
  } else {
    // The copy gets number 3 or higher, so it cannot take the place of a closed standard handle.
    // Read-write access counts as output.
    int standard = (flags & O_ACCMODE) == O_RDONLY ? STDIN_FILENO : STDOUT_FILENO;
    *fd = fcntl(standard, (flags & O_CLOEXEC) ? F_DUPFD_CLOEXEC : F_DUPFD, 3);
  }
  return *fd >= 0 ? rc::ok : resultFromErrno(errno);
}

void markConsole(Handle handle, bool console) {
  if (handle < 0) return;
  std::vector<bool>& table = consoleTable();
  if (static_cast<size_t>(handle) >= table.size()) {
    if (!console) return;
    table.resize(handle + 1);
  }
  table[handle] = console;
}

bool isConsole(Handle handle) {
  const std::vector<bool>& table = consoleTable();
  return handle >= 0 && static_cast<size_t>(handle) < table.size() && table[handle];
}

bool isDevicePath(const std::string& path, const std::string& hostPath) {
  if (consoleOrNull(path) != DeviceName::none) return true;
  // What the names translate to, given as Linux paths.
  if (hostPath == "/dev/null" || hostPath == "/dev/stdout") return true;
  // lstat looks at the name itself, so a symbolic link to a device does not count as one.
  // /dev/stdout is a link on Linux and is therefore compared by name above.
  struct stat status;
  return lstat(hostPath.c_str(), &status) == 0 &&
         (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode));
}

}  // namespace brv
