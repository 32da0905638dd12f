/*
 * Runs the in-place helpers on strings taken by value, so the caller's own text stays unchanged,
 * in comparisons too.
 */
#include "lib/text_case.h"

#include "lib/text.h"

namespace brv {

std::string upperText(std::string text) {
  upperCase(text.data());
  return text;
}

std::string lowerText(std::string text) {
  lowerCase(text.data());
  return text;
}

bool sameTextIgnoringCase(const std::string& a, const std::string& b) {
  return upperText(a) == upperText(b);
}

}  // namespace brv
