// The new name "ren *.msg *.bak" gives each file, as the host's interpreter
// forms it: name and ending are handled apart; in each, "?" keeps the
// character at that place, "*" keeps the rest, anything else replaces.
#pragma once

#include <string>

namespace brv {

std::string applyRenamePattern(const std::string& name, const std::string& pattern);

}  // namespace brv
