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

void sleepMilliseconds(uint32_t ms) {
  timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000};
  while (nanosleep(&left, &left) == -1 && errno == EINTR) {
  }
}

}  // namespace brv
