/*
 * Turns a header date into the stored form by reading its digits at fixed positions, whatever the
 * separators are.
 */
#include "reppost/qwk_date.h"

#include "lib/console.h"
#include "lib/decimal.h"

namespace brv {

namespace {

int twoDigits(const char* text) {
  // An empty text is not read beyond its terminator.
  char part[3] = {text[0], text[0] ? text[1] : '\0', '\0'};
  return static_cast<int>(leadingDecimal(part));
}

}  // namespace

std::string recordDate(const char* headerDate) {
  int month = twoDigits(headerDate);
  int day = twoDigits(headerDate + 3);
  int year = twoDigits(headerDate + 6);
  // 79 becomes 2079, 80 becomes 1980.
  year += year < 80 ? 2000 : 1900;
  return formatText("%02d/%02d/%04d", month, day, year);
}

}  // namespace brv
