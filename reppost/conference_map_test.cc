/*
 * Runs short QWK.MAP texts through the parser and checks the resulting table, the final step and
 * the warnings, then checks the lookup on a filled map. The helper feedAll stands in for the file
 * loop: it numbers lines from 1 and stops at the first step other than `more`. Cases run in a loop
 * build a fresh map each time, so none sees another's entries.
 */
#include "reppost/conference_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brv {
namespace {

// The step of the last line fed, and the last warning that wasn't empty.
struct Loaded {
  ConferenceMapParser::Step step;
  std::string warning;
};

Loaded feedAll(ConferenceMap* map, const std::string& bbsId,
               const std::vector<std::string>& lines) {
  ConferenceMapParser parser(map, bbsId);
  Loaded result{ConferenceMapParser::Step::more, ""};
  int number = 0;
  for (const std::string& line : lines) {
    // feed clears its warning on each call, so a non-empty one is copied out before the next line.
    std::string warning;
    result.step = parser.feed(line.c_str(), ++number, &warning);
    if (!warning.empty()) result.warning = warning;
    if (result.step != ConferenceMapParser::Step::more) break;
  }
  return result;
}

TEST(ConferenceMap, StartsAsIdentity) {
  ConferenceMap map;
  EXPECT_EQ(map.entries[0], 0);
  EXPECT_EQ(map.entries[7], 7);
  EXPECT_EQ(map.entries[6655], 6655);
  EXPECT_EQ(map.defaultConference, 0);
}

TEST(ConferenceMap, SectionWithDefaultAndMappings) {
  ConferenceMap map;
  // The ID is given in lower case to show that case doesn't matter. The mapping under OTHER must
  // leave no trace.
  feedAll(&map, "mybbs",
          {"; comment", "BBSID: OTHER", "1=0:Z", "BBSID: MYBBS 0:C", "1=0:A 2=0:B 17=3:F"});
  EXPECT_EQ(map.defaultConference, 2);
  EXPECT_EQ(map.entries[1], 0);
  EXPECT_EQ(map.entries[2], 1);
  // 3 * 26 + 5, F being letter index 5.
  EXPECT_EQ(map.entries[17], 83);
  // Conferences without a mapping hold the header's default, 0:C = 2, not their own number.
  EXPECT_EQ(map.entries[3], 2);
  EXPECT_EQ(map.entries[6655], 2);
}

struct LineCase {
  const char* line;
  int conference;
  int expected;
};

TEST(ConferenceMap, MappingLineForms) {
  // Worked values: "1:c" is 26 + 2 = 28, and "255:Z" is 255 * 26 + 25 = 6655, the highest base.
  const LineCase cases[] = {
      {"1=0:A,2=0:B", 2, 1},                           // commas are blanks
      {"1=0:A\t2=0:B", 2, 1},                          // so are tabs
      {"5=1:c", 5, 28},                                // upper-cased before the letter test
      {"5=17", 5, 17},        {"  5 = 9  7=3", 7, 3},  // "5" and "=" apart: no mapping token
      {"x5=4", 0, 4},                                  // a part without digits reads as 0
      {"5=255:Z", 5, 6655},
  };
  for (const LineCase& c : cases) {
    ConferenceMap map;
    // The header has no default, so a mapping that failed to apply would leave the conference's
    // own number behind.
    Loaded loaded = feedAll(&map, "MYBBS", {"BBSID: MYBBS", c.line});
    EXPECT_EQ(loaded.step, ConferenceMapParser::Step::more) << c.line;
    EXPECT_EQ(map.entries[c.conference], c.expected) << c.line;
  }
}

TEST(ConferenceMap, SyntaxErrors) {
  // In turn: no letter after the colon, 256 * 26 = 6656 just past the end, a negative value, a
  // plain number too large, and a missing letter.
  const char* lines[] = {"5=1:7", "5=256:A", "5=-1", "5=7000", "5=3:"};
  for (const char* line : lines) {
    ConferenceMap map;
    Loaded loaded = feedAll(&map, "MYBBS", {"BBSID: MYBBS", "", line});
    EXPECT_EQ(loaded.step, ConferenceMapParser::Step::syntaxError) << line;
    EXPECT_EQ(loaded.warning, "Syntax Error, Line 3 of QWK.MAP file") << line;
  }
}

TEST(ConferenceMap, HeaderDefaults) {
  struct Case {
    const char* header;
    ConferenceMapParser::Step step;
    int defaultConference;
  };
  // The odd characters follow the same sum: "2:!" is 52 + (33 - 65) = 20, and "3:" is 78 - 65 =
  // 13. The refused ones are 300 * 26 = 7800, 53 - 65 = -12 and 9999; they leave the default at 0
  // because it is set only after the value passes.
  const Case cases[] = {
      {"BBSID: MYBBS", ConferenceMapParser::Step::more, 0},
      {"BBSID: MYBBS X", ConferenceMapParser::Step::more, 0},
      {"BBSID: MYBBS 30", ConferenceMapParser::Step::more, 30},
      {"BBSID: MYBBS 30X", ConferenceMapParser::Step::more, 30},
      {"BBSID: MYBBS 3 0", ConferenceMapParser::Step::more, 30},   // blanks removed
      {"BBSID: MYBBS\t0,:C", ConferenceMapParser::Step::more, 2},  // tabs, commas
      {"bbsid: mybbs 1 : b", ConferenceMapParser::Step::more, 27},
      {"BBSID: MYBBS 255:Z", ConferenceMapParser::Step::more, 6655},
      // The character after the colon is taken without a letter test.
      {"BBSID: MYBBS 1:7", ConferenceMapParser::Step::more, 16},
      {"BBSID: MYBBS 2:!", ConferenceMapParser::Step::more, 20},
      {"BBSID: MYBBS 3:", ConferenceMapParser::Step::more, 13},  // the NUL
      // Only a result outside the bases is refused.
      {"BBSID: MYBBS 300:A", ConferenceMapParser::Step::syntaxError, 0},
      {"BBSID: MYBBS 0:5", ConferenceMapParser::Step::syntaxError, 0},
      {"BBSID: MYBBS 9999", ConferenceMapParser::Step::syntaxError, 0},
  };
  for (const Case& c : cases) {
    ConferenceMap map;
    Loaded loaded = feedAll(&map, "mybbs", {c.header});
    EXPECT_EQ(loaded.step, c.step) << c.header;
    EXPECT_EQ(map.defaultConference, c.defaultConference) << c.header;
  }
}

TEST(ConferenceMap, QOutsideRangeIsIgnoredWithWarning) {
  ConferenceMap map;
  // Two bad conferences come before a good one, to show that the rest of the line is still
  // applied.
  Loaded loaded = feedAll(&map, "MYBBS", {"BBSID: MYBBS", "7000=3 -1=4 6=2"});
  EXPECT_EQ(loaded.step, ConferenceMapParser::Step::more);
  EXPECT_EQ(loaded.warning,
            "Warning - Conf# 7000 on line 2 of QWK.MAP out of range (0-6655) - ignored\r\n"
            "Warning - Conf# -1 on line 2 of QWK.MAP out of range (0-6655) - ignored");
  EXPECT_EQ(map.entries[6], 2);
}

TEST(ConferenceMap, WarningStaysShownBeforeASyntaxErrorOfItsLine) {
  ConferenceMap map;
  // The warning comes from the first token and the error from the second; both must arrive in one
  // string, in that order.
  Loaded loaded = feedAll(&map, "MYBBS", {"BBSID: MYBBS", "7000=3 5=1:7"});
  EXPECT_EQ(loaded.step, ConferenceMapParser::Step::syntaxError);
  EXPECT_EQ(loaded.warning,
            "Warning - Conf# 7000 on line 2 of QWK.MAP out of range (0-6655) - ignored\r\n"
            "Syntax Error, Line 2 of QWK.MAP file");
}

TEST(ConferenceMap, SecondHeaderEndsSectionEvenForSameId) {
  ConferenceMap map;
  // The last line would change entry 1 to 9 if the repeated header opened the section again.
  Loaded loaded = feedAll(&map, "MYBBS", {"BBSID: MYBBS", "1=5", "BBSID: MYBBS", "1=9"});
  EXPECT_EQ(loaded.step, ConferenceMapParser::Step::done);
  EXPECT_EQ(map.entries[1], 5);
}

TEST(ConferenceMap, OtherSectionsOnlyLeaveIdentity) {
  ConferenceMap map;
  // Neither the other section's default 3 nor its mapping may reach the map.
  feedAll(&map, "MYBBS", {"BBSID: OTHER 3", "1=5"});
  EXPECT_EQ(map.entries[1], 1);
  EXPECT_EQ(map.defaultConference, 0);
}

TEST(ConferenceMap, LookUp) {
  ConferenceMap map;
  feedAll(&map, "MYBBS", {"BBSID: MYBBS 0:C", "5=9"});
  bool replaced;
  uint16_t shown;
  // The low byte 5 is the conference, and its mapping gives 9.
  EXPECT_EQ(lookupConference(map, 0x2005, &replaced, &shown), 9);
  EXPECT_FALSE(replaced);
  // 7000 is 0x1B58, so its high byte isn't 0x20 and the default conference 2 is used, whose entry
  // is 2.
  EXPECT_EQ(lookupConference(map, 7000, &replaced, &shown), 2);
  EXPECT_TRUE(replaced);
  // The number reported is the one asked for, not the default that replaced it.
  EXPECT_EQ(shown, 7000);
  // Read as a signed 16-bit number this is -1, which must not be used as an index.
  EXPECT_EQ(lookupConference(map, 0xFFFF, &replaced, &shown), 2);
  EXPECT_TRUE(replaced);
}

}  // namespace
}  // namespace brv
