/*
 * Supplies the scramble key and applies it to record bytes. The first request for the key reads
 * and parses the environment variable, and the outcome is kept for the life of the process. A bad
 * value falls back to the default key but is remembered as invalid, which is what
 * scrambleKeySettingUsable reports.
 */
#include "hostdata/scramble_key.h"

#include "lib/console.h"
#include "platform/drives.h"

namespace brv {
namespace {

bool parseDigits(const std::string& digits, int base, uint8_t* key) {
  // At most three digits also keeps `value` small: even "fff" is only 4095, so the loop cannot
  // overflow.
  if (digits.empty() || digits.size() > 3) return false;
  unsigned value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    value = value * base + digit;
  }
  if (value > 255) return false;
  *key = static_cast<uint8_t>(value);
  return true;
}

struct KeySetting {
  uint8_t key = kDefaultScrambleKey;
  bool invalid = false;
};

const KeySetting& keySetting() {
  // A function-local static is initialised once, on first use; later changes to the environment
  // have no effect.
  static const KeySetting setting = [] {
    KeySetting s;
    std::string text = environmentValue("BRV_SCRAMBLE_KEY");
    // An empty value counts as unset, not as invalid.
    if (!text.empty() && !parseScrambleKey(text, &s.key)) {
      s.key = kDefaultScrambleKey;
      s.invalid = true;
    }
    return s;
  }();
  return setting;
}

}  // namespace

bool parseScrambleKey(const std::string& text, uint8_t* key) {
  // A bare "0x" fails the length test and goes to the decimal parser, which rejects the "x".
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::string digits = text.substr(2);
    return digits.size() <= 2 && parseDigits(digits, 16, key);
  }
  return parseDigits(text, 10, key);
}

uint8_t baseScrambleKey() { return keySetting().key; }

bool scrambleKeySettingUsable() {
  if (!keySetting().invalid) return true;
  printText(
      "\a Error - BRV_SCRAMBLE_KEY is not a valid key (decimal 0-255 "
      "or 0x00-0xFF)\r\n");
  return false;
}

void xorWithScrambleKey(uint8_t* bytes, size_t length) {
  uint8_t key = baseScrambleKey();
  // XOR is its own inverse, so running this twice restores the bytes; with a key of 0 it changes
  // nothing.
  for (size_t i = 0; i < length; ++i) bytes[i] ^= key;
}

}  // namespace brv
