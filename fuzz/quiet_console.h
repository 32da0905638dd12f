// Console output of the code under test goes to /dev/null, so that a run
// of millions of inputs does not flood the terminal with its messages.
#pragma once

#include <cstdlib>

#include "lib/console.h"
#include "platform/files.h"

namespace brv::fuzz {

inline void quietConsole() {
  static const bool done = [] {
    Handle handle = kNoFile;
    if (openFile("/dev/null", 0x01, 0x41, &handle) != rc::ok) abort();
    setConsoleHandle(handle);
    return true;
  }();
  (void)done;
}

}  // namespace brv::fuzz
