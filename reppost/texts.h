// Small text helpers over std::string, on top of the suite's in-place
// text helpers: case folding of host texts and directory spellings.
#pragma once

#include <string>

namespace brv {

// a-z to A-Z (A-Z to a-z); other bytes unchanged.
std::string upperText(std::string text);
std::string lowerText(std::string text);
bool sameTextIgnoringCase(const std::string& a, const std::string& b);

// A directory without its trailing backslash, as "cd" takes it; a drive's
// root ("C:\") keeps it, since "cd C:" would only name the drive.
std::string withoutTrailingBackslash(std::string directory);

}  // namespace brv
