// Helpers for the codec tests: expected record bytes are written by hand,
// field by field, at the offsets of the layout tables.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace brv::testing {

using Bytes = std::vector<uint8_t>;

// Puts the bytes at `offset`.
inline void put(Bytes& record, size_t offset, std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) record.at(offset++) = b;
}

// Puts the characters of `text` and its NUL at `offset`.
inline void putString(Bytes& record, size_t offset, const char* text) {
  size_t length = std::strlen(text) + 1;
  for (size_t i = 0; i < length; ++i) {
    record.at(offset + i) = static_cast<uint8_t>(text[i]);
  }
}

// The same without the NUL.
inline void putChars(Bytes& record, size_t offset, const char* text) {
  for (size_t i = 0; text[i] != 0; ++i) {
    record.at(offset + i) = static_cast<uint8_t>(text[i]);
  }
}

}  // namespace brv::testing
