/*
 * Runs expiryHasCome over expiry texts before, on and after one fixed day, and over texts of other
 * forms.
 */
#include "fbasefix/expiry.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(Expiry, TableOfDates) {
  DateTime today;
  today.year = 2026, today.month = 12, today.day = 20;
  // "1/5/2026" has only "26" from position 6 on, so its year reads as 26 and counts as past.
  const struct {
    const char* expiry;
    bool expired;
  } cases[] = {
      {"", false},          {"12/20/2026", true},  // on the day itself
      {"12/19/2026", true}, {"12/21/2026", false}, {"11/30/2026", true}, {"01/01/2027", false},
      {"12/31/2025", true}, {"1/5/2026", true},    {"xx", true},  // reads as 0/0/0: long past
  };
  for (const auto& c : cases) EXPECT_EQ(expiryHasCome(c.expiry, today), c.expired) << c.expiry;
}

}  // namespace
}  // namespace brv
