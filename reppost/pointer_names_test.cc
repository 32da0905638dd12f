/*
 * Pins the default name to exact strings and runs the pointer comparison over a table of pairs.
 */
#include "reppost/pointer_names.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(PointerNames, DefaultPointerName) {
  EXPECT_EQ(defaultPointerName("03/15/1996", "14:30"), "?30F1036.600");
  // The separators differ from the first case because only the columns of the digits count.
  EXPECT_EQ(defaultPointerName("12-31-1996", "23.59"), "?C1F1059.F00");
}

TEST(PointerNames, CallerPointerWinsAtFirstSmallerPosition) {
  struct Case {
    const char *live, *caller;
    bool wins;
  };
  const Case cases[] = {
      {"A31F1036.600", "A29F1036.600", true},   // 1 < 9 at position 2
      {"A30F1036.600", "A30F1036.600", false},  // equal
      {"A30F1036.601", "A30F1036.600", false},  // live only larger
      {"A30F1036.600", "A30F1036.601", true},
      {"B99F1036.600", "A00F1036.600", false},  // position 0 not compared
  };
  for (const Case& c : cases) {
    // Thirteen bytes, since the comparison reads index 12 as well; it is zero in both arrays here
    // and so decides nothing.
    uint8_t live[13] = {}, caller[13] = {};
    for (int i = 0; i < 12; ++i) {
      live[i] = static_cast<uint8_t>(c.live[i]);
      caller[i] = static_cast<uint8_t>(c.caller[i]);
    }
    EXPECT_EQ(callerPointerWins(live, caller), c.wins) << c.live << " " << c.caller;
  }
}

}  // namespace
}  // namespace brv
