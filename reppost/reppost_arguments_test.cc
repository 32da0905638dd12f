/*
 * Runs the caller ID parser over a table of arguments on both sides of its limits.
 */
#include "reppost/reppost_arguments.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(CommandLine, CallerIdIsDecimalDigitsWithinSigned32Bits) {
  struct Case {
    const char* argument;
    bool valid;
    uint32_t id;
  };
  // Cut to 32 bits, 4294967296 would become 0 and 4294967353 would become 57, both valid IDs, so
  // these rows show that the range is tested before the value is narrowed.
  const Case cases[] = {
      {"57", true, 57},         {"0", true, 0},
      {"007", true, 7},         {"2147483647", true, 2147483647u},
      {"2147483648", false, 0}, {"4294967296", false, 0},
      {"4294967353", false, 0}, {"99999999999999999999999", false, 0},
      {"-5", false, 0},         {"+12", false, 0},
      {"  12", false, 0},       {"12 ", false, 0},
      {"abc", false, 0},        {"12x", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    uint32_t id = 12345;
    EXPECT_EQ(readCallerId(c.argument, &id), c.valid) << c.argument;
    if (c.valid) {
      EXPECT_EQ(id, c.id) << c.argument;
    }
  }
}

}  // namespace
}  // namespace brv
