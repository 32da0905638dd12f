/*
 * Converts a typed serial number, checking its length before its value.
 */
#include "arealink/serial_number.h"

#include <cstring>

#include "arealink/decimal_value.h"

namespace brv {

SerialCheck parseSerialNumber(const char* text, uint32_t* serial) {
  if (std::strlen(text) != kSerialLength) return SerialCheck::wrongLength;
  uint32_t value = decimalValue(text);
  // Text such as 12345abcde has the right length and fails here, as 12345.
  if (value < kMinSerialNumber) return SerialCheck::tooSmall;
  *serial = value;
  return SerialCheck::accepted;
}

}  // namespace brv
