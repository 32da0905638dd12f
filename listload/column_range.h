// Column ranges and fields of a listing line: "first-last" settings and the
// characters a line holds between those columns.
#pragma once

#include <cstdint>

namespace brv {

// Columns counted from 1; both 0 means "no columns".
struct ColumnRange {
  int first = 0;
  int last = 0;
  bool isSet() const { return first != 0 || last != 0; }
};

inline constexpr int kLastColumn = 200;

// The decimal number made of the text's leading digits; 0 when there are
// none. Stops growing at 4294967295 rather than wrapping round.
uint32_t leadingNumber(const char* text);

// Reads "first-last" around the first "-". False when there is no "-" or
// unless 1 <= first <= 200 and first <= last <= 200.
bool parseColumnRange(const char* value, ColumnRange* range);

// Copies columns first..last of `line` into `field` (room for
// last - first + 2 bytes); a line that ends earlier gives a shorter field.
void copyColumns(const char* line, ColumnRange range, char* field);

}  // namespace brv
