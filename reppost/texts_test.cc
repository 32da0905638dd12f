/*
 * Checks a name that is trimmed, one with nothing to trim, and the two roots that keep their
 * backslash.
 */
#include "reppost/texts.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(Texts, Directories) {
  EXPECT_EQ(withoutTrailingBackslash("C:\\BRV\\PKT\\"), "C:\\BRV\\PKT");
  EXPECT_EQ(withoutTrailingBackslash("C:\\BRV"), "C:\\BRV");
  EXPECT_EQ(withoutTrailingBackslash("C:\\"), "C:\\");
  EXPECT_EQ(withoutTrailingBackslash("\\"), "\\");
}

}  // namespace
}  // namespace brv
