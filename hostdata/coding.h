// Byte coding of the host's fixed-layout records: little-endian numbers and
// texts in fixed slots, one byte at a time (never a cast over the buffer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brv {

inline uint8_t getU8(const uint8_t* p) { return p[0]; }
inline int8_t getI8(const uint8_t* p) { return static_cast<int8_t>(p[0]); }
inline uint16_t getU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t getU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t getI32(const uint8_t* p) { return static_cast<int32_t>(getU32(p)); }

inline void putU8(uint8_t* p, uint8_t value) { p[0] = value; }
inline void putI8(uint8_t* p, int8_t value) { p[0] = static_cast<uint8_t>(value); }
inline void putU16(uint8_t* p, uint16_t value) {
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}
inline void putU32(uint8_t* p, uint32_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}
inline void putI32(uint8_t* p, int32_t value) { putU32(p, static_cast<uint32_t>(value)); }

// The text of a NUL-terminated slot of `width` bytes: up to the first NUL,
// or all `width` bytes when the host left no NUL in it.
std::string getText(const uint8_t* slot, size_t width);

// Stores `text` in the slot. A slot that already holds `text` is left as it
// is, byte for byte (so a record read and written back is unchanged, also a
// slot without a NUL). Otherwise at most width - 1 characters are written
// followed by a NUL; the bytes after the NUL keep what they held, as the
// host's own writers leave them (readers never look past the NUL).
void putText(uint8_t* slot, size_t width, const std::string& text);

// A fixed field without terminator (QWK headers, pointer entries): exactly
// `width` bytes, NULs included.
std::string getFixed(const uint8_t* field, size_t width);
// Writes `text` cut or padded with `pad` to exactly `width` bytes.
void putFixed(uint8_t* field, size_t width, const std::string& text, char pad);

}  // namespace brv
