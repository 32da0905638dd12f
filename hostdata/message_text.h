// Message text files: their names, their place, and the text scramble.
//
// A text file holds the message's lines, each ended by CR LF. Scrambled
// (SystemRecord scrambleMessageText not 0), the file is one byte 0xFF and
// then every byte XORed alternately with the text key and with its
// complement, starting with the key, running on across lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace brv {

inline constexpr uint8_t kScrambledTextMark = 0xFF;

// The sum of the decimal digits of the serial number, modulo 256.
uint8_t messageTextKey(uint32_t serialNumber);

// `text` as stored scrambled: 0xFF, then the XORed bytes.
std::string scrambleMessageText(const std::string& text, uint8_t key);
// The plain text of a file's contents: a file that begins with 0xFF is
// unscrambled, any other is returned as it is.
std::string unscrambleMessageText(const std::string& contents, uint8_t key);

// The 8.3 name made from base letter and a moment: "%c%x%02x%02x%03x%02x"
// (letter, month, day, year - 1980, minute of the day, second), a "." after
// the eighth character, upper case. 'B', 1996-12-31 23:59:59: BC1F1059.F3B.
std::string textFileName(char baseLetter, const DateTime& moment);

// New names for one run, remembered per base letter: never the same as the
// last one made for that letter, so messages to A, B and A within one second
// never share a name (waits in 200 ms steps until the clock gives another).
class TextFileNamer {
 public:
  std::string next(char baseLetter);

 private:
  // Indexed by a name's first byte, the base letter in upper case.
  std::array<std::string, 256> last_;
};

// Text root, a backslash when missing, then "%c\\%s" (letter, name).
std::string messageTextPath(const std::string& textRoot, char baseLetter,
                            const std::string& fileName);

}  // namespace brv
