// Text helpers over NUL-terminated 8-bit texts in the caller's buffer. They
// change the text in place, never make it longer, and allocate nothing.
// A blank is the space character only.
#pragma once

#include <cstdint>

namespace brv {

// a-z to A-Z (and back); characters 128 to 255 are never changed.
void upperCase(char* text);
void lowerCase(char* text);

// Position of the first occurrence of `pattern` at or after `start`, counted
// from the beginning of `text`; -1 when there is none or the pattern is
// empty. Case-sensitive. REQUIRES: start <= strlen(text).
int16_t findText(int16_t start, const char* text, const char* pattern);

// 1 when the text is empty or holds only blanks.
int isBlank(const char* text);

// How trims treat a text of blanks only: the host's programs mostly leave
// it unchanged; the listing loader empties it.
enum class BlankOnly { keep, empty };

void trimBlanks(char* text, BlankOnly blankOnly = BlankOnly::keep);
void removeBlanks(char* text, BlankOnly blankOnly = BlankOnly::keep);
// Trimmed, and every run of blanks made one blank.
void squeezeBlanks(char* text);

// How a line is cleaned after it was read.
struct LineRules {
  bool tabsToBlanks = true;  // FBASEFIX and LISTLOAD keep tabs
  bool cutAtCtrlZ = true;    // AREALINK's reader stops at Ctrl-Z instead
};
inline constexpr LineRules kDefaultLineRules{};
inline constexpr LineRules kKeepTabs{.tabsToBlanks = false};

// Ends the line at its first CR, then at its first LF, turns tabs into
// blanks, then ends it at its first Ctrl-Z (as `rules` say).
void cleanLine(char* line, LineRules rules = kDefaultLineRules);

}  // namespace brv
