// The host's clock: local time, and sleeping.
#include "platform/clock.h"

#include <time.h>

#include <cerrno>

#include "platform/file_status.h"

namespace brv {

DateTime currentDateTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return localDateTime(now);
}

// tm_year counts from 1900 and tm_mon from 0, so 96 and 0 become 1996 and 1. A std::tm has no
// fraction of a second, hence the separate hundredths.
DateTime dateTimeOf(const std::tm& moment, uint8_t hundredths) {
  DateTime result;
  result.year = static_cast<uint16_t>(moment.tm_year + 1900);
  result.month = static_cast<uint8_t>(moment.tm_mon + 1);
  result.day = static_cast<uint8_t>(moment.tm_mday);
  result.hour = static_cast<uint8_t>(moment.tm_hour);
  result.minute = static_cast<uint8_t>(moment.tm_min);
  result.second = static_cast<uint8_t>(moment.tm_sec);
  result.hundredths = hundredths;
  result.weekday = static_cast<uint8_t>(moment.tm_wday);
  return result;
}

void sleepMilliseconds(uint32_t ms) {
  // The nanosecond part must stay below one second: 1500 ms becomes 1 s and 500,000,000 ns.
  timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000};
  // An interrupted nanosleep writes the unslept time back to left, so the loop sleeps only the
  // remainder.
  while (nanosleep(&left, &left) == -1 && errno == EINTR) {
  }
}

}  // namespace brv
