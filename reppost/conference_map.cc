/*
 * Turns the text of QWK.MAP into a table from conference number to base index, and looks
 * conferences up in it. The parser normalises each line, skips lines until the header of the
 * wanted BBS ID, takes that header's default, then applies the mappings until another header
 * appears. Each value stored is first checked against 0-6655, which is what lets the lookup index
 * the table with the default conference unchecked.
 */
#include "reppost/conference_map.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "lib/console.h"
#include "lib/decimal.h"
#include "lib/text.h"
#include "lib/text_case.h"

namespace brv {

namespace {

bool insideBaseRange(int64_t value) { return value >= 0 && value < kBaseIndexCount; }

// Each warning of a line is one line of its own.
void addWarning(std::string* warnings, const std::string& line) {
  if (!warnings->empty()) *warnings += "\r\n";
  *warnings += line;
}

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

}  // namespace

// Also the state that remains when the wanted section is never found.
void ConferenceMap::reset() {
  for (int i = 0; i < kBaseIndexCount; ++i) entries[i] = static_cast<int16_t>(i);
  defaultConference = 0;
}

std::string normaliseMapLine(const char* line) {
  std::string text(line);
  for (char& c : text) {
    if (c == '\t' || c == ',') c = ' ';
  }
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  squeezeBlanks(buffer.data());
  upperCase(buffer.data());
  std::string out(buffer.data());
  if (isBlank(out.c_str()) || out[0] == ';') return std::string();
  // The closing blank lets the section key, which ends in a blank too, match whole IDs only:
  // "BBSID: MYBBS " is not found in "BBSID: MYBBS2 ".
  return out + ' ';
}

bool parseBaseValue(const std::string& text, int32_t* value, LetterTest letterTest) {
  size_t colon = text.find(':');
  int64_t result;
  if (colon == std::string::npos) {
    result = leadingDecimal(text.c_str());
  } else {
    // A missing letter, as in "3:", becomes NUL and is then judged like any other character.
    char letter = colon + 1 < text.size() ? text[colon + 1] : '\0';
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    bool isLetter = letter >= 'A' && letter <= 'Z';
    if (!isLetter && letterTest == LetterTest::letterOnly) return false;
    // The host takes the character as a signed byte.
    int offset = static_cast<signed char>(letter) - 'A';
    // "3:F" gives 3 * 26 + 5 = 83. For a header, "1:7" gives 26 + (55 - 65) = 16, as '7' is
    // character 55. The 64-bit sum is checked before it is narrowed.
    result = leadingDecimal(text.substr(0, colon).c_str()) * 26 + offset;
  }
  if (!insideBaseRange(result)) return false;
  *value = static_cast<int32_t>(result);
  return true;
}

ConferenceMapParser::ConferenceMapParser(ConferenceMap* map, const std::string& bbsId) : map_(map) {
  // Upper case to match the normalised lines.
  key_ = "BBSID: " + upperText(bbsId) + " ";
}

ConferenceMapParser::Step ConferenceMapParser::feed(const char* line, int lineNumber,
                                                    std::string* warning) {
  warning->clear();
  std::string text = normaliseMapLine(line);
  if (text.empty()) return Step::more;
  if (!inSection_) {
    if (text.find(key_) == std::string::npos) return Step::more;
    inSection_ = true;
    Step step = header(text);
    if (step == Step::syntaxError) {
      *warning = formatText("Syntax Error, Line %d of QWK.MAP file", lineNumber);
    }
    return step;
  }
  // Any further header ends the section, even one that repeats the wanted ID.
  if (text.find("BBSID: ") != std::string::npos) return Step::done;
  return mapping(text, lineNumber, warning);
}

// The header's optional value is the default conference and fills the map.
// Its character after the colon is taken as it comes ("1:7" gives 16); only
// a result outside the bases is refused.
ConferenceMapParser::Step ConferenceMapParser::header(const std::string& line) {
  std::string rest = line.size() > key_.size() ? line.substr(key_.size()) : "";
  // Blanks inside the value don't count: "3 0" reads as 30 and "1 : B" as 1:B.
  rest = withoutBlanks(rest);
  // Text that doesn't begin with a digit is no default; the map keeps its identity and parsing
  // goes on.
  if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest[0]))) {
    return Step::more;
  }
  int32_t value;
  if (!parseBaseValue(rest, &value, LetterTest::anyCharacter)) return Step::syntaxError;
  map_->defaultConference = static_cast<int16_t>(value);
  // Overwrites the whole table, so it has to happen before any mapping line of the section is
  // applied.
  for (int16_t& entry : map_->entries) entry = static_cast<int16_t>(value);
  return Step::more;
}

ConferenceMapParser::Step ConferenceMapParser::mapping(const std::string& line, int lineNumber,
                                                       std::string* warning) {
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find(' ', start);
    if (end == std::string::npos) end = line.size();
    std::string token = line.substr(start, end - start);
    start = end + 1;
    size_t equals = token.find('=');
    if (equals == std::string::npos) continue;
    int64_t conference = leadingDecimal(token.substr(0, equals).c_str());
    int32_t value;
    // The value is checked before the conference number, so a bad value stops the parse even where
    // the conference would only have been ignored. Mappings made earlier on the line stay in the
    // map.
    if (!parseBaseValue(token.substr(equals + 1), &value)) {
      addWarning(warning, formatText("Syntax Error, Line %d of QWK.MAP file", lineNumber));
      return Step::syntaxError;
    }
    if (!insideBaseRange(conference)) {
      addWarning(warning,
                 formatText("Warning - Conf# %lld on line %d of QWK.MAP out of range (0-6655)"
                            " - ignored",
                            static_cast<long long>(conference), lineNumber));
      continue;
    }
    // A conference mapped twice keeps the later value.
    map_->entries[conference] = static_cast<int16_t>(value);
  }
  return Step::more;
}

int16_t lookupConference(const ConferenceMap& map, uint16_t conference, bool* replaced,
                         uint16_t* shownNumber) {
  // Numbers from 0x8000 up turn negative here and so count as out of range: 0xFFFF becomes -1.
  int16_t number = static_cast<int16_t>(conference);
  // With 0x20 as the high byte, the low byte is the conference: 0x2005 is looked up as 5.
  if (!insideBaseRange(number) && (conference >> 8) == 0x20) {
    number = static_cast<int16_t>(conference & 0xFF);
  }
  *replaced = !insideBaseRange(number);
  *shownNumber = static_cast<uint16_t>(number);
  // The default goes through the table like any conference, so a mapping line for that conference
  // applies to it as well.
  if (*replaced) number = map.defaultConference;
  return map.entries[number];
}

}  // namespace brv
