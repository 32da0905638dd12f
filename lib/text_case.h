// Case folding of host texts held in std::string, on top of the in-place
// helpers of lib/text.h.
#pragma once

#include <string>

namespace brv {

// a-z to A-Z (A-Z to a-z); other bytes, 128 to 255 too, unchanged.
std::string upperText(std::string text);
std::string lowerText(std::string text);
bool sameTextIgnoringCase(const std::string& a, const std::string& b);

}  // namespace brv
