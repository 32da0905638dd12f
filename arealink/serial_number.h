// Serial numbers of remote systems as the operator types them.
#pragma once

#include <cstdint>

namespace brv {

// The smallest serial number a remote system can have.
inline constexpr uint32_t kMinSerialNumber = 1989070000u;

// Number of characters a typed serial number has, blanks removed.
inline constexpr int kSerialLength = 10;

enum class SerialCheck { accepted, wrongLength, tooSmall };

// Checks an answer whose blanks are already removed: exactly 10
// characters, converted with decimalValue, at least kMinSerialNumber.
// `*serial` receives the value when accepted.
SerialCheck parseSerialNumber(const char* text, uint32_t* serial);

}  // namespace brv
