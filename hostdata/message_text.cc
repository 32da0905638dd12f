/*
 * Makes message text file names from the clock, builds their paths, and scrambles or unscrambles
 * text with a one-byte key. The XOR is its own inverse, so both directions share scrambleByte.
 */
#include "hostdata/message_text.h"

#include <cctype>
#include <cstdio>

#include "lib/file_access.h"

namespace brv {

uint8_t messageTextKey(uint32_t serialNumber) {
  unsigned sum = 0;
  // Takes the digits from the right: 1990010001 gives 21, and 0 skips the loop and gives 0.
  for (uint32_t rest = serialNumber; rest != 0; rest /= 10) sum += rest % 10;
  return static_cast<uint8_t>(sum);
}

// Even bytes after the mark take the key, odd ones its complement.
static char scrambleByte(char c, size_t index, uint8_t key) {
  uint8_t mask = (index % 2 == 0) ? key : static_cast<uint8_t>(~key);
  return static_cast<char>(static_cast<uint8_t>(c) ^ mask);
}

std::string scrambleMessageText(const std::string& text, uint8_t key) {
  std::string stored(1, static_cast<char>(kScrambledTextMark));
  for (size_t i = 0; i < text.size(); ++i) {
    stored += scrambleByte(text[i], i, key);
  }
  return stored;
}

std::string unscrambleMessageText(const std::string& contents, uint8_t key) {
  if (contents.empty() || static_cast<uint8_t>(contents[0]) != kScrambledTextMark) {
    return contents;
  }
  std::string text;
  // Starts behind the mark and passes i - 1, so the first text byte has index 0 as it had when
  // scrambled. Counting the mark would swap key and complement.
  for (size_t i = 1; i < contents.size(); ++i) {
    text += scrambleByte(contents[i], i - 1, key);
  }
  return text;
}

static std::string undottedName(char baseLetter, const DateTime& moment) {
  char name[32];
  // 23:59 is minute 1439, hex 59f, so three digits hold any minute of a day. One hex digit holds
  // the month, 12 being c.
  std::snprintf(name, sizeof name, "%c%x%02x%02x%03x%02x", baseLetter,
                static_cast<unsigned>(moment.month), static_cast<unsigned>(moment.day),
                static_cast<unsigned>(moment.year - 1980),
                static_cast<unsigned>(moment.hour * 60 + moment.minute),
                static_cast<unsigned>(moment.second));
  return name;
}

static std::string dottedUpperCase(const std::string& name) {
  std::string dotted;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i == 8) dotted += '.';
    dotted += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return dotted;
}

std::string textFileName(char baseLetter, const DateTime& moment) {
  return dottedUpperCase(undottedName(baseLetter, moment));
}

std::string TextFileNamer::next(char baseLetter) {
  std::string name = textFileName(baseLetter, currentDateTime());
  // A reference, so the assignment below updates the remembered name. The cast keeps the index
  // from going negative where char is signed.
  std::string& last = last_[static_cast<unsigned char>(name[0])];
  // Names change only with the second, so a repeat waits for the next one.
  while (name == last) {
    sleepMilliseconds(200);
    name = textFileName(baseLetter, currentDateTime());
  }
  last = name;
  return name;
}

std::string messageTextPath(const std::string& textRoot, char baseLetter,
                            const std::string& fileName) {
  std::string tail(1, baseLetter);
  tail += '\\';
  tail += fileName;
  return joinPath(textRoot, tail);
}

}  // namespace brv
