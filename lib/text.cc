/*
 * Changes NUL-terminated texts by overwriting bytes, moving them towards the front or setting an
 * earlier NUL, so a result always fits where the text stood. The trimming functions first ask
 * isBlank whether a text of blanks is to be left alone, then hand over to the file-local helpers.
 */
#include "lib/text.h"

#include <cstring>

namespace brv {

namespace {

constexpr char kBlank = ' ';
constexpr char kTab = '\t';
constexpr char kCtrlZ = 26;

// Moves the tail of `text` from `from` on to `to` (to < from), NUL included.
void moveTail(char* text, size_t to, size_t from) {
  // Source and target can overlap, which memcpy would not allow.
  std::memmove(text + to, text + from, std::strlen(text + from) + 1);
}

void cutAt(char* text, char character) {
  char* found = std::strchr(text, character);
  if (found != nullptr) *found = '\0';
}

// Removes leading blanks; a text of blanks only becomes empty.
void trimLeading(char* text) {
  size_t first = std::strspn(text, " ");
  if (first > 0) moveTail(text, 0, first);
}

void trimTrailing(char* text) {
  size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == kBlank) --length;
  text[length] = '\0';
}

void deleteEveryBlank(char* text) {
  // out never runs ahead of in, so a byte is read before its place is overwritten.
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    if (*in != kBlank) *out++ = *in;
  }
  *out = '\0';
}

}  // namespace

void upperCase(char* text) {
  for (; *text != '\0'; ++text) {
    // Fixed ranges keep the result independent of the locale, and 32 is the distance between the
    // two cases in ASCII.
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 32);
  }
}

void lowerCase(char* text) {
  for (; *text != '\0'; ++text) {
    if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text + 32);
  }
}

int16_t findText(int16_t start, const char* text, const char* pattern) {
  size_t patternLength = std::strlen(pattern);
  size_t textLength = std::strlen(text);
  // The order counts: the sign is checked before the cast, and start against textLength before the
  // subtraction, which is unsigned and would wrap for start 3 in "AB".
  if (patternLength == 0 || start < 0 || static_cast<size_t>(start) > textLength ||
      textLength - start < patternLength) {
    return -1;
  }
  const char* found = std::strstr(text + start, pattern);
  if (found == nullptr) return -1;
  return static_cast<int16_t>(found - text);
}

int isBlank(const char* text) {
  for (; *text != '\0'; ++text) {
    if (*text != kBlank) return 0;
  }
  return 1;
}

void trimBlanks(char* text, BlankOnly blankOnly) {
  if (blankOnly == BlankOnly::keep && isBlank(text)) return;
  trimLeading(text);
  trimTrailing(text);
}

void removeBlanks(char* text, BlankOnly blankOnly) {
  if (blankOnly == BlankOnly::keep && isBlank(text)) return;
  deleteEveryBlank(text);
}

void squeezeBlanks(char* text) {
  if (isBlank(text)) return;
  // After this no blank is left at either end, so the loop meets only runs between words.
  trimBlanks(text);
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    // Looks at the last byte kept, not the last one read: of the three blanks in "A   B" the first
    // is copied and two are skipped.
    if (*in == kBlank && out > text && out[-1] == kBlank) continue;
    *out++ = *in;
  }
  *out = '\0';
}

void cleanLine(char* line, LineRules rules) {
  cutAt(line, '\r');
  cutAt(line, '\n');
  if (rules.tabsToBlanks) {
    for (char* p = line; *p != '\0'; ++p) {
      if (*p == kTab) *p = kBlank;
    }
  }
  if (rules.cutAtCtrlZ) cutAt(line, kCtrlZ);
}

}  // namespace brv
