/*
 * Reads a number in one pass, applying the sign last.
 */
#include "lib/decimal.h"

namespace brv {

int64_t leadingDecimal(const char* text) {
  constexpr int64_t kLimit = 1000000000000;
  while (*text == ' ' || *text == '\t') ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    // Past the limit digits are skipped, so value peaks at 9999999999999 and cannot overflow.
    if (value < kLimit) value = value * 10 + (*text - '0');
  }
  if (value > kLimit) value = kLimit;
  return negative ? -value : value;
}

}  // namespace brv
