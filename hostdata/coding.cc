/*
 * Moves texts between strings and byte slots of a given width, with or without a NUL; putText uses
 * getText to compare before it writes.
 */
#include "hostdata/coding.h"

#include <cstring>

namespace brv {

std::string getText(const uint8_t* slot, size_t width) {
  const void* end = std::memchr(slot, 0, width);
  size_t length = end ? static_cast<const uint8_t*>(end) - slot : width;
  return std::string(reinterpret_cast<const char*>(slot), length);
}

void putText(uint8_t* slot, size_t width, const std::string& text) {
  if (width == 0 || getText(slot, width) == text) return;
  // Width 4 holds 3 characters and the NUL, so "ABCD" written over another text is stored as
  // "ABC".
  size_t length = text.size() < width ? text.size() : width - 1;
  std::memcpy(slot, text.data(), length);
  slot[length] = 0;
}

std::string getFixed(const uint8_t* field, size_t width) {
  return std::string(reinterpret_cast<const char*>(field), width);
}

void putFixed(uint8_t* field, size_t width, const std::string& text, char pad) {
  for (size_t i = 0; i < width; ++i) {
    field[i] = static_cast<uint8_t>(i < text.size() ? text[i] : pad);
  }
}

}  // namespace brv
