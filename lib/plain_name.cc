#include "lib/plain_name.h"

namespace brv {

bool isPlainName(std::string_view name) {
  for (char c : name) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || c == '\\') return false;
  }
  return true;
}

}  // namespace brv
