// Decimal numbers as the host's programs read them out of texts: leading
// blanks and a sign allowed, reading stops at the first other character, a
// text without digits reads as 0.
#pragma once

#include <cstdint>

namespace brv {

// Saturates at +/- 10^12, far outside every field read this way, so an
// overlong run of digits can never wrap into a valid value.
int64_t leadingDecimal(const char* text);

}  // namespace brv
