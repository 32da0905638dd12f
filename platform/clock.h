// Local date and time (the host's clock; TZ decides) and sleeping.
#pragma once

#include <cstdint>
#include <ctime>

namespace brv {

struct DateTime {
  uint16_t year = 0;
  uint8_t month = 0;  // 1-12
  uint8_t day = 0;    // 1-31
  uint8_t hour = 0;
  uint8_t minute = 0;
  uint8_t second = 0;
  uint8_t hundredths = 0;
  uint8_t weekday = 0;  // 0 = Sunday
};

DateTime currentDateTime();
// A broken-down time (localtime_r's or gmtime_r's) as a date and time.
DateTime dateTimeOf(const std::tm& moment, uint8_t hundredths = 0);
void sleepMilliseconds(uint32_t ms);

}  // namespace brv
