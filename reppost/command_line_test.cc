/*
 * Checks how the caller ID argument is converted, including signs, blanks, trailing letters and
 * overflow.
 */
#include "reppost/command_line.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(CommandLine, CallerIdIsReadAsTheHostDid) {
  struct Case {
    const char* argument;
    int32_t id;
  };
  // Reading stops at the first non-digit, and a number too large for 32 bits becomes INT32_MAX.
  const Case cases[] = {{"57", 57},   {"  +12", 12}, {"-5", -5},  {"abc", 0},
                        {"12xyz", 12}, {"", 0},      {"99999999999", INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(readCallerId(c.argument), c.id) << c.argument;
}

}  // namespace
}  // namespace brv
