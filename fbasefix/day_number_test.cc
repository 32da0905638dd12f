#include "fbasefix/day_number.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace brv {
namespace {

int32_t days(const char* text) { return dayNumber(text, std::strlen(text) + 1); }

TEST(DayNumber, TableOfDates) {
  struct Case {
    const char* date;
    int32_t expected;
  } cases[] = {
      {"01/01/1950", 1},
      {"12/31/1949", 365},  // before 1950: month and day only
      {"01/01/1951", 366},
      {"03/01/1952", 365 + 365 + 59 + 1 + 1},  // leap year, after February
      {"02/29/1952", 365 + 365 + 31 + 29},
      {"\"01/01/1950\"", 1},  // quotes are removed first
      {"1/01/1950", 0},       // one-digit month: not ten characters
      {"01-01-1950", 0},
      {"", 0},
      {"13/01/1950", 1 + 0},  // month outside 1 to 12 adds nothing
      {"00/00/0000", 0},
      {" 3/ 1/1952", 365 + 365 + 59 + 1 + 1},  // blanks before a number, as the C library reads
      {"+3/01/1952", 365 + 365 + 59 + 1 + 1},
      {"03/1x/1952", 365 + 365 + 59 + 1 + 1},  // digits up to the first other character
      {"ab/cd/efgh", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(days(c.date), c.expected) << c.date;
}

TEST(DayNumber, ReadsOnlyTheSlotWidth) {
  char slot[11];
  std::memcpy(slot, "01/01/1950X", 11);  // no NUL inside the slot
  EXPECT_EQ(dayNumber(slot, 10), 1);
  EXPECT_EQ(dayNumber(slot, 11), 0);
}

TEST(DayNumber, KeyWrapsPast65535) {
  // 06/05/2129 is the first date whose day number passes 65535.
  EXPECT_EQ(days("06/05/2129"), 65536);
  EXPECT_EQ(sortKey("06/05/2129", 11), 0);
  EXPECT_EQ(sortKey("06/04/2129", 11), 65535);
}

// Every year from 1950 to year - 1 counted one by one, every fourth a
// leap year, against the day number of its first of January.
TEST(DayNumber, YearsCountedOneByOne) {
  int32_t before = 0;
  for (int32_t year = 1950; year <= 9999; ++year) {
    char text[16];
    std::snprintf(text, sizeof text, "01/01/%04d", static_cast<int>(year));
    ASSERT_EQ(days(text), before + 1) << text;
    before += year % 4 == 0 ? 366 : 365;
  }
}

}  // namespace
}  // namespace brv
