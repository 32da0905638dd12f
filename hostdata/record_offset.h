// The byte offset of record `index` in a file of `size`-byte records, as a
// seek takes it; false for a record beyond the 2 GiB a seek can reach.
#pragma once

#include <cstdint>
#include <limits>

namespace brv {

[[nodiscard]] inline bool recordOffset(uint32_t index, uint32_t size, int32_t* offset) {
  uint64_t at = uint64_t{index} * size;
  if (at > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
    return false;
  }
  *offset = static_cast<int32_t>(at);
  return true;
}

}  // namespace brv
