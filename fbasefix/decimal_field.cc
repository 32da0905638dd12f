#include "fbasefix/decimal_field.h"

#include "lib/decimal.h"

namespace brv {

// The fields read this way (the parts of a date slot) hold far fewer digits
// than the reader's limit, so the window alone decides the value.
int32_t decimalField(const std::string& text, size_t from, size_t count) {
  if (from >= text.size()) return 0;
  return static_cast<int32_t>(leadingDecimal(text.substr(from, count).c_str()));
}

}  // namespace brv
