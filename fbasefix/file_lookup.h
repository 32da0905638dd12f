// Options s and t look the file up on disk: its size and last-write date.
#pragma once

#include <string>

#include "platform/clock.h"

namespace brv {

struct FoundOnDisk {
  uint32_t size = 0;
  DateTime written;
};

// True when `path` names a file (normal, read-only or hidden; never a
// directory), with its size and last-write date and time.
bool lookUpFile(const std::string& path, FoundOnDisk* found);

}  // namespace brv
