/*
 * Checks that folding changes ASCII letters alone, with bytes above 127 among them, and that a
 * longer text differs.
 */
#include "lib/text_case.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(TextCase, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(upperText("Mybbs\x84z"), "MYBBS\x84Z");
  EXPECT_EQ(lowerText("MyPack.QWK\x8E"), "mypack.qwk\x8E");
  EXPECT_TRUE(sameTextIgnoringCase("MyBBS", "mybbs"));
  EXPECT_FALSE(sameTextIgnoringCase("MyBBS", "mybbs2"));
}

}  // namespace
}  // namespace brv
