// Loaded into a program under test with LD_PRELOAD, never linked into one:
// the wall clock stands at BRV_TEST_CLOCK (seconds since 1970) and moves on
// only by the program's own sleeps, so that the seconds a run waited show in
// the times it wrote, whatever the machine's load.
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

namespace {

long long sleptNanoseconds = 0;

// The still clock's reading, false when BRV_TEST_CLOCK is not set.
bool stillNow(timespec* now) {
  const char* start = getenv("BRV_TEST_CLOCK");
  if (start == nullptr) return false;
  long long at = atoll(start) * 1000000000LL + sleptNanoseconds;
  now->tv_sec = static_cast<time_t>(at / 1000000000LL);
  now->tv_nsec = static_cast<long>(at % 1000000000LL);
  return true;
}

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* now) {
  if ((clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE) && stillNow(now)) return 0;
  static auto real = next<int (*)(clockid_t, timespec*)>("clock_gettime");
  return real(clock, now);
}

extern "C" time_t time(time_t* out) {
  timespec still;
  if (!stillNow(&still)) {
    static auto real = next<time_t (*)(time_t*)>("time");
    return real(out);
  }
  if (out != nullptr) *out = still.tv_sec;
  return still.tv_sec;
}

// A sleep takes its real time too, so that waits for other processes keep
// their length; the still clock moves on by what was asked.
extern "C" int nanosleep(const timespec* asked, timespec* left) {
  static auto real = next<int (*)(const timespec*, timespec*)>("nanosleep");
  int result = real(asked, left);
  if (asked != nullptr) {
    sleptNanoseconds += asked->tv_sec * 1000000000LL + asked->tv_nsec;
    if (result != 0 && left != nullptr) {
      sleptNanoseconds -= left->tv_sec * 1000000000LL + left->tv_nsec;
    }
  }
  return result;
}
