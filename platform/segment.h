// The host's named shared segments. "\SHAREMEM\name" is the file
// $BRV_SHAREMEM/name (default /dev/shm), mapped shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/result.h"

namespace brv {

struct SharedSegment {
  uint8_t* data = nullptr;
  size_t size = 0;
};

// Maps the segment named `name` (with or without the "\SHAREMEM\" prefix,
// any case). A missing segment answers 2; a segment smaller than
// `neededSize` counts as absent (2 as well).
Result openSharedSegment(const std::string& name, size_t neededSize, SharedSegment* segment);
void closeSharedSegment(SharedSegment* segment);

// The Linux path that holds segment `name`.
std::string sharedSegmentPath(const std::string& name);

}  // namespace brv
