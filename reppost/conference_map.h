// QWK.MAP: which local message base receives the messages of each QWK
// conference, per packet BBS ID. Base index = group * 26 + letter index.
#pragma once

#include <cstdint>
#include <string>

namespace brv {

inline constexpr int kBaseIndexCount = 6656;  // 256 groups of 26 bases

struct ConferenceMap {
  int16_t entries[kBaseIndexCount];
  int16_t defaultConference = 0;

  ConferenceMap() { reset(); }
  // Every conference to the base of its own number, default 0.
  void reset();
};

// Feeds the lines of QWK.MAP, one at a time as read, into a map.
class ConferenceMapParser {
 public:
  enum class Step { more, done, syntaxError };

  // `bbsId` names the wanted section (any case).
  ConferenceMapParser(ConferenceMap* map, const std::string& bbsId);

  // Takes one raw line; `*warning` receives the lines to print, joined
  // with CR LF (else empty).
  // `done` once the wanted section has ended.
  Step feed(const char* line, int lineNumber, std::string* warning);

 private:
  Step header(const std::string& line);
  Step mapping(const std::string& line, int lineNumber, std::string* warning);

  ConferenceMap* map_;
  std::string key_;
  bool inSection_ = false;
};

// Normalises a map line: trimmed, TABs and commas made blanks, runs of
// blanks one blank, upper case, one blank appended. Empty for a blank or
// comment line.
std::string normaliseMapLine(const char* line);

// Reads a value "N" or "G:L" (G * 26 + L - 'A'). False when the result lies
// outside 0-6655, and on a mapping line also when L is not a letter; a
// section header's L may be any character.
enum class LetterTest { letterOnly, anyCharacter };
bool parseBaseValue(const std::string& text, int32_t* value,
                    LetterTest letterTest = LetterTest::letterOnly);

// The base index for a header's conference number. `*replaced` tells that
// the number was out of range and the default conference was used.
int16_t lookupConference(const ConferenceMap& map, uint16_t conference, bool* replaced,
                         uint16_t* shownNumber);

}  // namespace brv
