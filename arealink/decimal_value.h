// The decimal conversion the editor applies to typed numbers and to the
// defaults of ANCHOR.BRV.
#pragma once

#include <cstdint>

namespace brv {

// Leading white space, an optional "+" or "-", then decimal digits up to
// the first other character; arithmetic modulo 2^32, "-" negating the
// result. 0 when there are no digits.
uint32_t decimalValue(const char* text);

// The same value read as a signed number (what a typed "-1" means).
inline int32_t signedDecimalValue(const char* text) {
  return static_cast<int32_t>(decimalValue(text));
}

}  // namespace brv
