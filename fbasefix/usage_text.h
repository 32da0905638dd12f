// FBASEFIX's banner and syntax text.
#pragma once

namespace brv {

inline constexpr const char* kProgramName = "FBASEFIX";

// Clears the screen and prints the banner.
void printBanner();
void printSyntax();

}  // namespace brv
