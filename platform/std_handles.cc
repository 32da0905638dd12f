// The standard descriptors. The suite reads handle 0 as "no file", so no
// data file may ever get descriptor 0, 1 or 2.
#include <fcntl.h>
#include <signal.h>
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

bool isTerminal(Handle handle) { return isatty(handle) == 1; }

}  // namespace brv
