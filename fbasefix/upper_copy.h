// An upper-cased copy of a text (a to z only, as upperCase does in place).
#pragma once

#include <string>

namespace brv {

std::string upperCopy(const std::string& text);

}  // namespace brv
