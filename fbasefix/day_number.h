// The sort key of a FileRecord: the day number of its "mm/dd/yyyy" date,
// counted from 01/01/1950 = 1 with every fourth year a leap year.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brv {

// Day number of the date text in `slot` (read up to `width` bytes or its
// NUL). Quotes are ignored; anything that is not exactly ten characters
// with "/" at positions 2 and 5 gives 0. Years before 1950 add no years.
int32_t dayNumber(const char* slot, size_t width);

// The 16-bit key the date sort orders by: the low 16 bits of the day number.
inline uint16_t sortKey(const char* slot, size_t width) {
  return static_cast<uint16_t>(dayNumber(slot, width));
}

}  // namespace brv
