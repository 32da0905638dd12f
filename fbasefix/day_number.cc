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

// Month, day and year of a date of digits alone, as the general reading
// gives them; false for any other text.
bool plainDigits(const char* date, int32_t* month, int32_t* day, int32_t* year) {
  int32_t value[3] = {0, 0, 0};
  const int field[10] = {0, 0, -1, 1, 1, -1, 2, 2, 2, 2};
  for (int i = 0; i < 10; ++i) {
    if (field[i] < 0) continue;
    if (date[i] < '0' || date[i] > '9') return false;
    value[field[i]] = value[field[i]] * 10 + (date[i] - '0');
  }
  *month = value[0], *day = value[1], *year = value[2];
  return true;
}

}  // namespace

int32_t dayNumber(const char* slot, size_t width) {
  char date[10];
  size_t length = 0;
  for (size_t i = 0; i < width && slot[i] != '\0'; ++i) {
    if (slot[i] == '"') continue;
    if (length == 10) return 0;
    date[length++] = slot[i];
  }
  if (length != 10 || date[2] != '/' || date[5] != '/') return 0;
  int32_t month = 0, day = 0, year = 0;
  if (!plainDigits(date, &month, &day, &year)) {
    std::string text(date, 10);
    month = decimalField(text, 0, 2);
    day = decimalField(text, 3, 2);
    year = decimalField(text, 6, 4);
  }
  int32_t days = daysBeforeYear(year);
  if (month >= 1 && month <= 12) days += kDaysBeforeMonth[month - 1];
  days += day;
  if (year % 4 == 0 && month > 2) days += 1;
  return days;
}

}  // namespace brv
