/*
 * Builds a default pointer name from fixed columns of a date and a time text, and compares two
 * pointers character by character.
 */
#include "reppost/pointer_names.h"

#include "hostdata/message_text.h"
#include "lib/decimal.h"

namespace brv {

namespace {

int numberAt(const std::string& text, size_t from, size_t width) {
  // A text too short to reach the column counts as 0; substr would throw for a start beyond the
  // end.
  if (from >= text.size()) return 0;
  return static_cast<int>(leadingDecimal(text.substr(from, width).c_str()));
}

}  // namespace

std::string defaultPointerName(const std::string& dateText, const std::string& timeText) {
  DateTime when;
  when.month = static_cast<uint8_t>(numberAt(dateText, 0, 2));
  when.day = static_cast<uint8_t>(numberAt(dateText, 3, 2));
  when.year = static_cast<uint16_t>(numberAt(dateText, 6, 4));
  when.hour = static_cast<uint8_t>(numberAt(timeText, 0, 2));
  when.minute = static_cast<uint8_t>(numberAt(timeText, 3, 2));
  when.second = 0;
  return textFileName('?', when);
}

bool callerPointerWins(const uint8_t* live, const uint8_t* caller) {
  for (size_t i = 1; i <= kPointerLength; ++i) {
    // A larger live character does not end the search: live A31 against caller A29 passes 3 > 2
    // and is decided by 1 < 9.
    if (static_cast<int8_t>(live[i]) < static_cast<int8_t>(caller[i])) return true;
  }
  return false;
}

}  // namespace brv
