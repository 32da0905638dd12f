// The standard handles and the process's limit of open files.
#pragma once

#include <cstdint>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// True when `handle` is a terminal.
bool isTerminal(Handle handle);

// Makes sure descriptors 0, 1 and 2 are open (on /dev/null when closed), so
// that no data file ever gets a handle the suite reads as "no file". Also
// makes a write beyond the file size limit fail with 112 instead of ending
// the program (SIGXFSZ ignored).
void ensureStandardHandles();

// Raises the number of files the process may hold open to at least `count`
// (as far as the system's hard limit allows); never lowers it.
Result setMaxFileHandles(uint32_t count);

}  // namespace brv
