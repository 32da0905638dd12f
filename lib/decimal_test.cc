#include "lib/decimal.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

struct DecimalCase {
  const char* text;
  int64_t expected;
};

TEST(LeadingDecimal, CasesTable) {
  const DecimalCase cases[] = {
      {"42", 42},
      {"  \t17 rest", 17},
      {"-5", -5},
      {"+8", 8},
      {"12ab3", 12},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {" - 3", 0},  // the sign must touch the digits
      {"99999999999999999999", 1000000000000},
      {"-99999999999999999999", -1000000000000},
  };
  for (const DecimalCase& c : cases) {
    EXPECT_EQ(leadingDecimal(c.text), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace brv
