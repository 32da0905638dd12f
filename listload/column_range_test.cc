/*
 * Checks number reading, range limits and column copying, mostly at their boundary values.
 */
#include "listload/column_range.h"

#include <gtest/gtest.h>

#include <string>

namespace brv {
namespace {

TEST(LeadingNumber, ReadsLeadingDigitsOnly) {
  EXPECT_EQ(leadingNumber("123abc"), 123u);
  EXPECT_EQ(leadingNumber("abc"), 0u);
  EXPECT_EQ(leadingNumber(""), 0u);
  EXPECT_EQ(leadingNumber("1,234"), 1u);
  EXPECT_EQ(leadingNumber(" 7"), 0u);
}

// 4294967296 is the first value past the limit; the last text would overflow even the 64-bit sum
// if reading went on.
TEST(LeadingNumber, StopsAtTheLargest32BitValue) {
  EXPECT_EQ(leadingNumber("4294967295"), 4294967295u);
  EXPECT_EQ(leadingNumber("4294967296"), 4294967295u);
  EXPECT_EQ(leadingNumber("99999999999999999999999"), 4294967295u);
}

// A second number without digits reads as 0 and falls below first, so "3-abc" fails. "10-70-90"
// splits at the first dash and its second number stops at the next one, giving 10 to 70.
TEST(ParseColumnRange, Cases) {
  struct Case {
    const char* value;
    bool accepted;
    int first, last;
  } cases[] = {
      {"41-52", true, 41, 52},  {"1-200", true, 1, 200},    {"5-5", true, 5, 5},
      {"0-10", false, 0, 0},    {"10-9", false, 0, 0},      {"1-201", false, 0, 0},
      {"201-201", false, 0, 0}, {"41", false, 0, 0},        {"3-abc", false, 0, 0},
      {"-5", false, 0, 0},      {"10-70-90", true, 10, 70},
  };
  for (const Case& c : cases) {
    ColumnRange range;
    EXPECT_EQ(parseColumnRange(c.value, &range), c.accepted) << c.value;
    if (c.accepted) {
      EXPECT_EQ(range.first, c.first) << c.value;
      EXPECT_EQ(range.last, c.last) << c.value;
    }
  }
}

std::string columns(const char* line, int first, int last) {
  char field[256];
  copyColumns(line, ColumnRange{first, last}, field);
  return field;
}

// Columns 4-10 of "ABC" start at offset 3, equal to the length, so nothing is copied. A tab counts
// as one column because it is one byte.
TEST(CopyColumns, TakesInclusiveRangeAndStopsAtLineEnd) {
  EXPECT_EQ(columns("ABCDEFGH", 2, 4), "BCD");
  EXPECT_EQ(columns("ABCDEFGH", 6, 20), "FGH");
  EXPECT_EQ(columns("ABC", 4, 10), "");
  EXPECT_EQ(columns("ABC", 10, 20), "");
  EXPECT_EQ(columns("A\tB", 1, 3), "A\tB");
}

}  // namespace
}  // namespace brv
