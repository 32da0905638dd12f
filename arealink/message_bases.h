// The names of the local message bases, from MSGBASE.BRV: the record of
// base k (1 to 255) at (k - 1) x 1250, scrambled; an empty name means the
// base is not defined.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/result.h"

namespace brv {

enum class BaseListing { listed, fileMissing, openFailed };

// Opens the file afresh, gives (base number, name) for each defined base
// in order until `visit` answers false, and closes it again. A file of
// fewer than 255 records ends the listing at its last whole record.
// `*error` receives the open's result when it fails.
BaseListing messageBaseNames(
    const std::function<bool(uint32_t base, const std::string& name)>& visit, Result* error,
    const std::string& name = "MSGBASE.BRV");

}  // namespace brv
