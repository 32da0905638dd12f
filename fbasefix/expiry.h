// Option d's test: a file expires on its expiry date itself.
#pragma once

#include <string>

#include "platform/clock.h"

namespace brv {

// True when `expiryDate` ("mm/dd/yyyy"; empty: never) has come on `today`.
// Other forms are read at the same fixed positions (month 0-1, day 3-4,
// year from 6 on).
bool expiryHasCome(const std::string& expiryDate, const DateTime& today);

}  // namespace brv
