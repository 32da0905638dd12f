// The date sort exactly as the host's utility did it: an exchange sort whose
// every exchange reads and rewrites two records of the data file. Kept as the
// reference that the fast sort must match byte for byte, and to measure it.
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace brv {

// Sorts the open data file by date; `*changed` is the number of positions
// whose record changed. A read or write that fails (or comes short) stops
// it with its code, so that a test or benchmark built on it fails too.
Result exchangeSortOnFile(Handle data, uint32_t* changed);

}  // namespace brv
