// Numbers inside host date texts, read as the host's C library read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brv {

// The decimal number at `from` within at most `count` characters of `text`
// (fewer when the text ends), read as leadingDecimal (lib/decimal.h) reads:
// leading blanks, an optional sign, then digits up to the first other
// character; 0 when there are none.
int32_t decimalField(const std::string& text, size_t from, size_t count);

}  // namespace brv
