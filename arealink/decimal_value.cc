/*
 * Converts decimal text in one pass with no error result, so text without digits looks the same to
 * the caller as a typed 0.
 */
#include "arealink/decimal_value.h"

namespace brv {

namespace {

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

uint32_t decimalValue(const char* text) {
  while (isWhiteSpace(*text)) ++text;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  uint32_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    value = value * 10u + static_cast<uint32_t>(*text - '0');
  return negative ? 0u - value : value;
}

}  // namespace brv
