/*
 * Writes today as text with dateText, then compares it with the expiry date, first as whole text
 * and then by year, month and day as numbers.
 */
#include "fbasefix/expiry.h"

#include "fbasefix/date_text.h"
#include "fbasefix/decimal_field.h"

namespace brv {

bool expiryHasCome(const std::string& expiryDate, const DateTime& today) {
  if (expiryDate.empty()) return false;
  std::string now = dateText(today);
  if (now == expiryDate) return true;
  auto month = [](const std::string& t) { return decimalField(t, 0, 2); };
  auto day = [](const std::string& t) { return decimalField(t, 3, 2); };
  auto year = [](const std::string& t) { return decimalField(t, 6, 10); };
  // The first part that differs decides: 12/31/2025 is past on 12/20/2026 by its year alone.
  if (year(expiryDate) != year(now)) return year(expiryDate) < year(now);
  if (month(expiryDate) != month(now)) return month(expiryDate) < month(now);
  return day(expiryDate) < day(now);
}

}  // namespace brv
