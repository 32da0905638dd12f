/*
 * Turns "first-last" settings into checked column ranges and cuts those columns, counted from 1,
 * out of a line's bytes.
 */
#include "listload/column_range.h"

#include <cstring>

namespace brv {

uint32_t leadingNumber(const char* text) {
  uint64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + static_cast<uint64_t>(*text - '0');
    // Tested after each digit, so value is at most 4294967295 before the next step, and ten times
    // that plus 9 still fits in 64 bits.
    if (value > UINT32_MAX) return UINT32_MAX;
  }
  return static_cast<uint32_t>(value);
}

bool parseColumnRange(const char* value, ColumnRange* range) {
  const char* dash = std::strchr(value, '-');
  if (dash == nullptr) return false;
  uint32_t first = leadingNumber(value);
  uint32_t last = leadingNumber(dash + 1);
  if (first < 1 || first > kLastColumn) return false;
  if (last < first || last > kLastColumn) return false;
  range->first = static_cast<int>(first);
  range->last = static_cast<int>(last);
  return true;
}

void copyColumns(const char* line, ColumnRange range, char* field) {
  size_t length = std::strlen(line);
  size_t from = static_cast<size_t>(range.first - 1);
  size_t count = 0;
  // An unset range (first 0) makes from wrap to a huge value, so first is tested too. Columns 6-20
  // of an 8-character line give from 5 and count 15, cut to 3.
  if (range.first >= 1 && from < length) {
    count = static_cast<size_t>(range.last - range.first + 1);
    if (count > length - from) count = length - from;
    std::memcpy(field, line + from, count);
  }
  field[count] = '\0';
}

}  // namespace brv
