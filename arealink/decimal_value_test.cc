#include "arealink/decimal_value.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

struct DecimalCase {
  const char* text;
  uint32_t value;
};

TEST(DecimalValue, CasesTable) {
  const DecimalCase cases[] = {
      {"", 0},
      {"abc", 0},
      {"42", 42},
      {"  42", 42},  // leading blanks are skipped
      {"+7", 7},
      {"-1", 4294967295u},
      {"12ab34", 12},  // digits up to the first other character
      {"1 2", 1},
      {"4294967296", 0},  // modulo 2^32
      {"-999999999", 3294967297u},
      {"300", 300},
  };
  for (const DecimalCase& c : cases)
    EXPECT_EQ(decimalValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(DecimalValue, SignedReading) {
  EXPECT_EQ(signedDecimalValue("-5"), -5);
  EXPECT_EQ(signedDecimalValue("255"), 255);
}

}  // namespace
}  // namespace brv
