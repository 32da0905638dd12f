/*
 * Checks the conversion on both sides of the century limit and on a blank date.
 */
#include "reppost/qwk_date.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(QwkDate, TwoDigitYearsPivotAt80) {
  EXPECT_EQ(recordDate("12-31-96"), "12/31/1996");
  EXPECT_EQ(recordDate("01-02-03"), "01/02/2003");
  EXPECT_EQ(recordDate("06-15-79"), "06/15/2079");
  EXPECT_EQ(recordDate("06-15-80"), "06/15/1980");
  // Blanks read as 0, and year 0 is below 80.
  EXPECT_EQ(recordDate("        "), "00/00/2000");
}

}  // namespace
}  // namespace brv
