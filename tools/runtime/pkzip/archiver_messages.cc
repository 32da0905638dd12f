#include "tools/runtime/pkzip/archiver_messages.h"

#include <cstdio>

namespace brv {

std::string shownName(const std::string& name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 15];
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

void printArchiverError(const std::string& program, const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\r\n", program.c_str(), text.c_str());
}

}  // namespace brv
