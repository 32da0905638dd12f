// Local date and time (the host's clock; TZ decides) and sleeping.
#pragma once

#include <cstdint>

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
void sleepMilliseconds(uint32_t ms);

}  // namespace brv
