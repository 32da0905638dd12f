// What a stat of a file says in the host's terms. Internal to platform/.
#pragma once

#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <string_view>

#include "platform/clock.h"

namespace brv {

// A system time as local date and time (TZ decides).
DateTime localDateTime(const timespec& time);
// Sizes of 4 GiB and more read as 4294967295.
uint32_t clampedSize(off_t size);
// Read-only, hidden (`name` begins with "."), directory.
uint16_t attributesOf(const struct stat& status, std::string_view name);

}  // namespace brv
