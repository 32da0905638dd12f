/*
 * Runs the text helpers over small inputs, mostly in tables, and compares what is left in the
 * buffer. Inputs for the helpers that write are first copied into a std::string or an array,
 * because a string literal must not be changed; findText and isBlank only read and get the
 * literals themselves. Shortened results are read through c_str(), since the std::string keeps its
 * old size when a helper sets an earlier NUL.
 */
#include "lib/text.h"

#include <gtest/gtest.h>

#include <string>

namespace brv {
namespace {

struct FindCase {
  int16_t start;
  const char* text;
  const char* pattern;
  int16_t expected;
};

// Start 4 in "ABC=DEF" lies just behind the '=' at 3, so the search must not find it.
TEST(FindText, CasesTable) {
  const FindCase cases[] = {
      {0, "ABC=DEF", "=", 3},  {4, "ABC=DEF", "=", -1},
      {2, "ABAB", "AB", 2},  // counted from the text's start, not from 2
      {0, "ABAB", "AB", 0},    {0, "ABC", "", -1},
      {0, "", "", -1},         {0, "AB", "ABC", -1},  // pattern longer than the text
      {2, "ABCD", "CDE", -1},                         // longer than the rest from start
      {0, "ABCAB", "ABD", -1},                        // partial match running into the end
      {0, "abc", "B", -1},                            // case-sensitive
      {3, "ABC", "C", -1},                            // start at the terminator
  };
  for (const FindCase& c : cases) {
    EXPECT_EQ(findText(c.start, c.text, c.pattern), c.expected)
        << c.text << " / " << c.pattern << " from " << c.start;
  }
}

// The characters @ and [ border A-Z, the backquote and { border a-z, so a range one too wide would
// show here. Lowering does not bring the input back: both words end up as "az".
TEST(CaseFolding, OnlyAsciiLettersChange) {
  char text[] = "az AZ 09 \x84\xe4 {}@[`";
  upperCase(text);
  EXPECT_STREQ(text, "AZ AZ 09 \x84\xe4 {}@[`");
  lowerCase(text);
  EXPECT_STREQ(text, "az az 09 \x84\xe4 {}@[`");
}

TEST(IsBlank, EmptyAndBlanksOnly) {
  EXPECT_EQ(isBlank(""), 1);
  EXPECT_EQ(isBlank("   "), 1);
  EXPECT_EQ(isBlank("  a "), 0);
  EXPECT_EQ(isBlank("\t"), 0);  // a tab is not a blank
}

// One row per input: result with the host's usual rule and with the listing
// loader's (BlankOnly::empty).
struct BlankCase {
  const char* input;
  const char* kept;
  const char* emptied;
};

// In the last row the tabs stop the trim on both sides, so only the outer blanks go.
TEST(TrimBlanks, CasesTable) {
  const BlankCase cases[] = {
      {"  A B  ", "A B", "A B"},     {"   ", "   ", ""}, {"", "", ""}, {"AB", "AB", "AB"},
      {" \tA\t ", "\tA\t", "\tA\t"},
  };
  for (const BlankCase& c : cases) {
    // Two copies, because the first call changes its text and the second needs the input again.
    std::string kept = c.input, emptied = c.input;
    trimBlanks(kept.data());
    trimBlanks(emptied.data(), BlankOnly::empty);
    EXPECT_STREQ(kept.c_str(), c.kept) << '"' << c.input << '"';
    EXPECT_STREQ(emptied.c_str(), c.emptied) << '"' << c.input << '"';
  }
}

// Inner blanks go as well, unlike in a trim: "BBS DATA = D:" closes up to "BBSDATA=D:".
TEST(RemoveBlanks, CasesTable) {
  const BlankCase cases[] = {
      {" a b ", "ab", "ab"},
      {"   ", "   ", ""},
      {"", "", ""},
      {"C:\\BBS DATA = D:\\X", "C:\\BBSDATA=D:\\X", "C:\\BBSDATA=D:\\X"},
  };
  for (const BlankCase& c : cases) {
    std::string kept = c.input, emptied = c.input;
    removeBlanks(kept.data());
    removeBlanks(emptied.data(), BlankOnly::empty);
    EXPECT_STREQ(kept.c_str(), c.kept) << '"' << c.input << '"';
    EXPECT_STREQ(emptied.c_str(), c.emptied) << '"' << c.input << '"';
  }
}

// A text of three blanks stays three blanks instead of shrinking to one, and two tabs are not a
// run.
TEST(SqueezeBlanks, CasesTable) {
  const char* cases[][2] = {
      {"  A   B  ", "A B"}, {"   ", "   "}, {"", ""}, {"D  =  unzip   -o %s", "D = unzip -o %s"},
      {"A\t\tB", "A\t\tB"},
  };
  for (const auto& c : cases) {
    std::string text = c[0];
    squeezeBlanks(text.data());
    EXPECT_STREQ(text.c_str(), c[1]) << '"' << c[0] << '"';
  }
}

struct CleanCase {
  const char* input;
  LineRules rules;
  const char* expected;
};

// \032 is Ctrl-Z in octal; written as \x1A it would take the C behind it as another hex digit.
TEST(CleanLine, RulesTable) {
  const LineRules arealink{.cutAtCtrlZ = false};
  const CleanCase cases[] = {
      {"AB\r\n", kDefaultLineRules, "AB"}, {"A\rB\nC", kDefaultLineRules, "A"},
      {"A\tB", kDefaultLineRules, "A B"},  {"A\tB", kKeepTabs, "A\tB"},
      {"A\tB", arealink, "A B"},           {"AB\032C", kDefaultLineRules, "AB"},
      {"AB\032C", kKeepTabs, "AB"},        {"AB\032C", arealink, "AB\032C"},
  };
  for (const CleanCase& c : cases) {
    std::string line = c.input;
    cleanLine(line.data(), c.rules);
    // The std::string on the right makes this compare characters, not pointers.
    EXPECT_EQ(line.c_str(), std::string(c.expected));
  }
}

}  // namespace
}  // namespace brv
