#include "fbasefix/decimal_field.h"

#include <algorithm>

namespace brv {

int32_t decimalField(const std::string& text, size_t from, size_t count) {
  size_t end = std::min(text.size(), from + count);
  size_t i = from;
  while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int32_t value = 0;
  while (i < end && text[i] >= '0' && text[i] <= '9' && value < 100000000) {
    value = value * 10 + (text[i++] - '0');
  }
  return negative ? -value : value;
}

}  // namespace brv
