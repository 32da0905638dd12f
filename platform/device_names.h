// The DOS device names. A file name from outside input that is one of them
// names no file: NUL and CON stand for /dev/null and the console, the rest
// for devices this machine does not have.
#pragma once

#include <string_view>

namespace brv {

// True when the last component of `path` (after a drive letter and the last
// "\" or "/") is NUL, CON, AUX, PRN, COM1-COM9, LPT1-LPT9 or CLOCK$, in any
// case, with or without an ending ("nul.txt", "LPT1.DAT").
bool isDeviceName(std::string_view path);

// Which of the two devices this machine has `path` names, on the same terms.
enum class DeviceName { none, null, console };
DeviceName consoleOrNull(std::string_view path);

}  // namespace brv
