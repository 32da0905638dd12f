// The host's date and time texts, "%02d/%02d/%04d" (month, day, year) and
// "%02d:%02d" (hour, minute), made without the formatter: the date check
// makes one for every record.
#pragma once

#include <string>

#include "platform/clock.h"

namespace brv {

std::string dateText(const DateTime& when);
std::string timeText(const DateTime& when);

}  // namespace brv
