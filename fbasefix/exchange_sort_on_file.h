// The date sort exactly as the host's utility did it: an exchange sort whose
// every exchange reads and rewrites two records of the data file. Kept as the
// reference that the fast sort must match byte for byte, and to measure it.
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace brv {

// Sorts the open data file by date; returns the number of positions whose
// record changed. Read and write errors are not checked, as in the host's.
uint16_t exchangeSortOnFile(Handle data);

}  // namespace brv
