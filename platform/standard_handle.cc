/*
 * Points a standard handle at another file with dup2 and later puts it back from a saved
 * duplicate. A `saved_` of -1 means nothing is redirected, so restore may be called at any time,
 * and redirect calls it first to undo an earlier redirection.
 */
#include "platform/standard_handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace brv {

Result StandardHandleRedirect::redirect(Handle standard, Handle file) {
  restore();
  flushStandardOutput();
  // The saved copy must not leak into the programs this command starts.
  int saved = fcntl(standard, F_DUPFD_CLOEXEC, 10);
  if (saved < 0) return resultFromErrno(errno);
  int done;
  do {
    done = dup2(file, standard);
  } while (done < 0 && errno == EINTR);
  if (done < 0) {
    Result result = resultFromErrno(errno);
    close(saved);
    return result;
  }
  standard_ = standard;
  saved_ = saved;
  return rc::ok;
}

void StandardHandleRedirect::restore() {
  if (saved_ < 0) return;
  // Buffered text must leave before dup2, or it would land in the restored target.
  flushStandardOutput();
  while (dup2(saved_, standard_) < 0 && errno == EINTR) {
  }
  close(saved_);
  saved_ = -1;
  standard_ = kNoFile;
}

void flushStandardOutput() {
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // namespace brv
