/*
 * Reads a drive given as one letter, with or without a colon: "f:" gives F, while "7" and "FG" are
 * reported through the reader and give 0.
 */
#include "tools/host/brvhost/layout_keys.h"

#include <cctype>

namespace brv {

char driveLetter(OptionReader& r, const std::string& text) {
  std::string letter = text;
  if (letter.size() == 2 && letter[1] == ':') letter.pop_back();
  if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0]))) {
    r.fail("drive must be one letter, not \"" + text + "\"");
    return 0;
  }
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
}

}  // namespace brv
