#include "reppost/texts.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(Texts, CaseAndDirectories) {
  EXPECT_EQ(upperText("Mybbs\x84z"), "MYBBS\x84Z");
  EXPECT_EQ(lowerText("MyPack.QWK"), "mypack.qwk");
  EXPECT_TRUE(sameTextIgnoringCase("MyBBS", "mybbs"));
  EXPECT_FALSE(sameTextIgnoringCase("MyBBS", "mybbs2"));
  EXPECT_EQ(withoutTrailingBackslash("C:\\BRV\\PKT\\"), "C:\\BRV\\PKT");
  EXPECT_EQ(withoutTrailingBackslash("C:\\BRV"), "C:\\BRV");
  EXPECT_EQ(withoutTrailingBackslash("C:\\"), "C:\\");
  EXPECT_EQ(withoutTrailingBackslash("\\"), "\\");
}

}  // namespace
}  // namespace brv
