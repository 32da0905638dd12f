/*
 * Builds date and time texts by zero-padding each number and joining the parts with separators.
 */
#include "fbasefix/date_text.h"

namespace brv {
namespace {

// At least `width` digits, zero-padded, as "%0<width>d" gives them.
void appendPadded(std::string& text, unsigned value, size_t width) {
  std::string digits = std::to_string(value);
  // The width is a minimum: 7 becomes "07" at width 2, while 12345 at width 4 keeps its five
  // digits.
  if (digits.size() < width) text.append(width - digits.size(), '0');
  text += digits;
}

}  // namespace

std::string dateText(const DateTime& when) {
  std::string text;
  appendPadded(text, when.month, 2);
  text += '/';
  appendPadded(text, when.day, 2);
  text += '/';
  appendPadded(text, when.year, 4);
  return text;
}

std::string timeText(const DateTime& when) {
  std::string text;
  appendPadded(text, when.hour, 2);
  text += ':';
  appendPadded(text, when.minute, 2);
  return text;
}

}  // namespace brv
