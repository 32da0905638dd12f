// Copies one file, keeping its last-write date as the host's copy did.
#pragma once

#include <string>

#include "platform/result.h"

namespace brv {

// `source` and `target` are host paths. A target that exists is replaced;
// a copy that fails half-way leaves no target behind. On failure
// `*problem` says what failed.
Result copyOneFile(const std::string& source, const std::string& target, std::string* problem);

}  // namespace brv
