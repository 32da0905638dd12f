/*
 * Checks the padding and separators of both texts.
 */
#include "fbasefix/date_text.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(DateText, AsTheHostFormatsThem) {
  DateTime when;
  when.year = 1996, when.month = 1, when.day = 2, when.hour = 3, when.minute = 4;
  EXPECT_EQ(dateText(when), "01/02/1996");
  EXPECT_EQ(timeText(when), "03:04");
  // A five-digit year must come out whole, since the width of four only pads.
  when.year = 12345, when.month = 12, when.day = 31, when.hour = 23, when.minute = 59;
  EXPECT_EQ(dateText(when), "12/31/12345");
  EXPECT_EQ(timeText(when), "23:59");
}

}  // namespace
}  // namespace brv
