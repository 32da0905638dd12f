// Names that can stand on a line of a text file the suite reads back: no
// byte below 32 (a line end, Ctrl-Z, an escape sequence), no DEL, and no
// "\", which a host path would take for a separator.
#pragma once

#include <string_view>

namespace brv {

bool isPlainName(std::string_view name);

}  // namespace brv
