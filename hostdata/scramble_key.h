// baseScrambleKey: the byte that every byte of a msgbase.brv and a
// filebase.brv record is XORed with on disk. One value for the whole suite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brv {

inline constexpr uint8_t kDefaultScrambleKey = 0x5A;

// The key: BRV_SCRAMBLE_KEY (decimal or 0x..) when set and valid, else
// kDefaultScrambleKey. Read once per process.
uint8_t baseScrambleKey();

// Parses a BRV_SCRAMBLE_KEY value: decimal 0-255 or "0x" and one or two hex
// digits. False (key untouched) for anything else.
[[nodiscard]] bool parseScrambleKey(const std::string& text, uint8_t* key);

// True when BRV_SCRAMBLE_KEY is unset or a valid key. Otherwise prints
// "Error - BRV_SCRAMBLE_KEY is not a valid key" on the console and returns
// false: every program that reads scrambled records asks before it touches
// a file and ends with exit code 1, rather than read and write the bases
// with a key the host does not use.
bool scrambleKeySettingUsable();

// XORs `length` bytes with baseScrambleKey(); scrambles and descrambles.
void xorWithScrambleKey(uint8_t* bytes, size_t length);

}  // namespace brv
