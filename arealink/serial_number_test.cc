/*
 * Checks parseSerialNumber with a table of answers on both sides of the length and minimum limits.
 */
#include "arealink/serial_number.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

struct SerialCase {
  const char* text;
  SerialCheck check;
  uint32_t value;
};

TEST(ParseSerialNumber, CasesTable) {
  // The minus sign counts as one of the ten characters, and -999999999 wraps to 4294967296 -
  // 999999999 = 3294967297, which is above the minimum.
  const SerialCase cases[] = {
      {"1990010001", SerialCheck::accepted, 1990010001u},
      {"1989070000", SerialCheck::accepted, 1989070000u},
      {"1989069999", SerialCheck::tooSmall, 0},
      {"12345abcde", SerialCheck::tooSmall, 0},  // converted up to "a"
      {"-999999999", SerialCheck::accepted, 3294967297u},
      {"199001000", SerialCheck::wrongLength, 0},
      {"19900100011", SerialCheck::wrongLength, 0},
      {"", SerialCheck::wrongLength, 0},
  };
  for (const SerialCase& c : cases) {
    uint32_t serial = 0;
    EXPECT_EQ(parseSerialNumber(c.text, &serial), c.check) << c.text;
    // A refused answer leaves the output unwritten, so its value is not compared.
    if (c.check == SerialCheck::accepted) {
      EXPECT_EQ(serial, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace brv
