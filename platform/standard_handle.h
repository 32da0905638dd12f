// Points one of the standard handles (0, 1, 2) at another open file for a
// while, as a redirection does for one command, and puts it back.
#pragma once

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

class StandardHandleRedirect {
 public:
  StandardHandleRedirect() = default;
  StandardHandleRedirect(const StandardHandleRedirect&) = delete;
  StandardHandleRedirect& operator=(const StandardHandleRedirect&) = delete;
  ~StandardHandleRedirect() { restore(); }

  // Makes `standard` refer to the file of `file` (the caller still owns and
  // closes `file`). Fails with a host result code, changing nothing.
  Result redirect(Handle standard, Handle file);
  // Puts the original file back; nothing when not redirected.
  void restore();

 private:
  Handle standard_ = kNoFile;
  int saved_ = -1;
};

// Flushes the C library's buffered standard output and error, so that what
// an internal command printed lands before a handle changes.
void flushStandardOutput();

}  // namespace brv
