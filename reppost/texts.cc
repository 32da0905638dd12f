#include "reppost/texts.h"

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

std::string withoutTrailingBackslash(std::string directory) {
  bool driveRoot = directory.size() == 3 && directory[1] == ':';
  if (directory.size() > 1 && directory.back() == '\\' && !driveRoot) directory.pop_back();
  return directory;
}

}  // namespace brv
