// The standard descriptors. The suite reads handle 0 as "no file", so no
// data file may ever get descriptor 0, 1 or 2.
#include "platform/std_handles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include "platform/eintr.h"
#include "platform/files.h"

namespace brv {

void ensureStandardHandles() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free number, which is `fd` itself.
    int opened = retryOnInterrupt([] { return open("/dev/null", O_RDWR); });
    if (opened != fd && opened >= 0) {
      dup2(opened, fd);
      close(opened);
    }
  }
  // A write beyond the file size limit then fails with 112 (EFBIG) like a
  // full disk, instead of killing the program.
  signal(SIGXFSZ, SIG_IGN);
}

Result setMaxFileHandles(uint32_t count) {
  struct rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return resultFromErrno(errno);
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < count) {
    limit.rlim_cur =
        limit.rlim_max == RLIM_INFINITY || count < limit.rlim_max ? count : limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return resultFromErrno(errno);
  }
  return rc::ok;
}

bool isTerminal(Handle handle) { return isatty(handle) == 1; }

}  // namespace brv
