/*
 * Runs leadingDecimal over signs, blanks, trailing text, missing digits and saturation at both
 * ends.
 */
#include "lib/decimal.h"

#include <gtest/gtest.h>

#include <utility>

namespace brv {
namespace {

TEST(LeadingDecimal, CasesTable) {
  const std::pair<const char*, int64_t> cases[] = {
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
  for (const auto& [text, expected] : cases) {
    // The quotes make blanks and an empty text visible in a failure.
    EXPECT_EQ(leadingDecimal(text), expected) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace brv
