/*
 * Upper-cases a NUL-terminated scratch copy, leaving the caller's text unchanged, and returns the
 * original length.
 */
#include "fbasefix/upper_copy.h"

#include <vector>

#include "lib/text.h"

namespace brv {

std::string upperCopy(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  upperCase(buffer.data());
  return std::string(buffer.data(), text.size());
}

}  // namespace brv
