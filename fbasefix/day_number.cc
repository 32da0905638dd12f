#include "fbasefix/day_number.h"

#include <string>

#include "fbasefix/decimal_field.h"

namespace brv {
namespace {

constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// 365 for every year from 1950 to year - 1, one more for each of them that
// four divides.
int32_t daysBeforeYear(int32_t year) {
  if (year <= 1950) return 0;
  return 365 * (year - 1950) + ((year - 1) / 4 - 1949 / 4);
}

}  // namespace

int32_t dayNumber(const char* slot, size_t width) {
  std::string date;
  for (size_t i = 0; i < width && slot[i] != '\0'; ++i) {
    if (slot[i] != '"') date.push_back(slot[i]);
  }
  if (date.size() != 10 || date[2] != '/' || date[5] != '/') return 0;
  int32_t month = decimalField(date, 0, 2);
  int32_t day = decimalField(date, 3, 2);
  int32_t year = decimalField(date, 6, 4);
  int32_t days = daysBeforeYear(year);
  if (month >= 1 && month <= 12) days += kDaysBeforeMonth[month - 1];
  days += day;
  if (year % 4 == 0 && month > 2) days += 1;
  return days;
}

}  // namespace brv
