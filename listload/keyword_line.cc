/*
 * Recognises header keywords and turns their values into settings. A line goes through keywordOf,
 * then keywordValue, which edits it in place, then applyKeywordValue, which hands the value to the
 * check for its keyword. Values are tested before they are stored, so a rejected line leaves
 * earlier settings standing. One keyword table serves both recognition and the length skipped to
 * reach the value.
 */
#include "listload/keyword_line.h"

#include <cstring>

#include "lib/text.h"

namespace brv {
namespace {

struct KeywordName {
  Keyword keyword;
  const char* text;
};
// No text here is the beginning of another, so at most one entry matches a line. The colon is part
// of the match: "#BASE 5" is no keyword.
constexpr KeywordName kKeywords[] = {
    {Keyword::base, "#BASE:"},         {Keyword::area, "#AREA:"}, {Keyword::cdrom, "#CDROM:"},
    {Keyword::password, "#PASSWORD:"}, {Keyword::name, "#NAME:"}, {Keyword::size, "#SIZE:"},
    {Keyword::desc, "#DESC:"},         {Keyword::init, "#INIT:"},
};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

ValueCheck applyBase(const char* value, ListingSettings* settings) {
  uint32_t number = leadingNumber(value);
  // leadingNumber stops at 4294967295 instead of wrapping, so an overlong number cannot land in
  // 0-255 by accident. A value without digits reads as 0 and selects base 0.
  if (number > 255) return ValueCheck::rejected;
  settings->baseNumber = static_cast<uint8_t>(number);
  return ValueCheck::accepted;
}

ValueCheck applyArea(const char* value, ListingSettings* settings) {
  if (!isLetter(value[0])) return ValueCheck::rejected;
  settings->areaLetter = upper(value[0]);
  return ValueCheck::accepted;
}

ValueCheck applyCdrom(const char* value, ListingSettings* settings) {
  // Anything but a letter, an empty value included, stores 0, which makes the parser skip path
  // statements.
  settings->cdromDrive = isLetter(value[0]) ? upper(value[0]) : 0;
  return ValueCheck::accepted;
}

ValueCheck applyPassword(const char* value, ListingSettings* settings) {
  bool tooLong = std::strlen(value) > kPasswordLength;
  std::strncpy(settings->password, value, kPasswordLength);
  settings->password[kPasswordLength] = '\0';
  return tooLong ? ValueCheck::truncated : ValueCheck::accepted;
}

ValueCheck applyColumns(const char* value, ColumnRange* columns) {
  ColumnRange range;
  if (!parseColumnRange(value, &range)) return ValueCheck::rejected;
  *columns = range;
  return ValueCheck::accepted;
}

// Text, or a column range when the text begins with a digit and holds a
// "-". An empty value clears both.
ValueCheck applyDescription(const char* value, ListingSettings* settings) {
  // Starts from the present columns so that plain text leaves them as they are; only an empty
  // value or a new range replaces them.
  ColumnRange range = settings->descriptionColumns;
  if (value[0] == '\0') range = ColumnRange{};
  // "3 Disks" has no dash and stays text. "3-Disk set" is tried as a range, its last column reads
  // as 0, and it is rejected.
  bool isRange = value[0] >= '0' && value[0] <= '9' && std::strchr(value, '-') != nullptr;
  if (isRange && !parseColumnRange(value, &range)) return ValueCheck::rejected;
  std::strncpy(settings->description, value, kDescriptionLength);
  settings->description[kDescriptionLength] = '\0';
  settings->descriptionColumns = range;
  return ValueCheck::accepted;
}

}  // namespace

Keyword keywordOf(const char* line) {
  for (const KeywordName& k : kKeywords) {
    if (std::strncmp(line, k.text, std::strlen(k.text)) == 0) return k.keyword;
  }
  return Keyword::none;
}

const char* keywordText(Keyword keyword) {
  for (const KeywordName& k : kKeywords) {
    if (k.keyword == keyword) return k.text;
  }
  return "";
}

char* keywordValue(Keyword keyword, char* line) {
  size_t length = std::strlen(keywordText(keyword));
  if (keyword == Keyword::desc) {
    trimBlanks(line + length, BlankOnly::empty);
  } else {
    // Removing blanks from the whole line cannot shift the value away from line + length, because
    // the keyword texts contain no blanks themselves.
    removeBlanks(line, BlankOnly::empty);
  }
  return line + length;
}

ValueCheck applyKeywordValue(Keyword keyword, const char* value, ListingSettings* settings) {
  switch (keyword) {
    case Keyword::base:
      return applyBase(value, settings);
    case Keyword::area:
      return applyArea(value, settings);
    case Keyword::cdrom:
      return applyCdrom(value, settings);
    case Keyword::password:
      return applyPassword(value, settings);
    case Keyword::name:
      return applyColumns(value, &settings->nameColumns);
    case Keyword::size:
      return applyColumns(value, &settings->sizeColumns);
    case Keyword::desc:
      return applyDescription(value, settings);
    case Keyword::init:
    case Keyword::none:
      break;
  }
  return ValueCheck::rejected;
}

}  // namespace brv
