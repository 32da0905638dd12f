// Host result codes. Every platform call answers with one of these 16-bit
// codes, as the host's own system did; messages print them with "%u".
#pragma once

#include <cstdint>

namespace brv {

using Result = uint16_t;

namespace rc {
inline constexpr Result ok = 0;
inline constexpr Result fileNotFound = 2;
inline constexpr Result pathNotFound = 3;
inline constexpr Result tooManyOpenFiles = 4;
inline constexpr Result accessDenied = 5;
inline constexpr Result invalidHandle = 6;
inline constexpr Result notEnoughMemory = 8;
inline constexpr Result invalidDrive = 15;
inline constexpr Result noMoreFiles = 18;
inline constexpr Result generalFailure = 31;
inline constexpr Result sharingViolation = 32;
inline constexpr Result lockViolation = 33;
inline constexpr Result fileExists = 80;
inline constexpr Result invalidParameter = 87;
inline constexpr Result diskFull = 112;
inline constexpr Result nameTooLong = 206;
}  // namespace rc

// Maps an errno value to its host code. `onLastComponent` tells ENOENT on
// the file itself (2) from ENOENT on a directory on the way (3).
[[nodiscard]] Result resultFromErrno(int err, bool onLastComponent = true);

}  // namespace brv
