#include "tests/reppost/text_name_at.h"

#include "hostdata/message_text.h"

namespace brv::test {

std::string textFileNameAt(char baseLetter, std::time_t at) {
  std::tm moment;
  gmtime_r(&at, &moment);
  DateTime when;
  when.year = static_cast<uint16_t>(moment.tm_year + 1900);
  when.month = static_cast<uint8_t>(moment.tm_mon + 1);
  when.day = static_cast<uint8_t>(moment.tm_mday);
  when.hour = static_cast<uint8_t>(moment.tm_hour);
  when.minute = static_cast<uint8_t>(moment.tm_min);
  when.second = static_cast<uint8_t>(moment.tm_sec);
  return textFileName(baseLetter, when);
}

}  // namespace brv::test
