/*
 * Copies text with its control characters turned into visible \xHH escapes, other bytes unchanged.
 */
#include "lib/shown_text.h"

namespace brv {
namespace {

void appendEscaped(unsigned char byte, std::string* shown) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  *shown += "\\x";
  *shown += kHex[byte >> 4];
  *shown += kHex[byte & 0x0F];
}

bool isControl(unsigned char byte) { return byte < 32 || byte == 127; }

}  // namespace

std::string shownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(text[i]);
    unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    // UTF-8 encodes the controls U+0080 to U+009F as C2 plus 80 to 9F, so both bytes are escaped
    // together: C2 85 gives \xC2\x85. A final C2 sees next as 0 and is copied.
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      appendEscaped(byte, &shown);
      appendEscaped(next, &shown);
      ++i;
    } else if (isControl(byte)) {
      appendEscaped(byte, &shown);
    } else {
      shown += text[i];
    }
  }
  return shown;
}

}  // namespace brv
