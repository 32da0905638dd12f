/*
 * Checks splitDescriptionLine with two tables: lines that must split into exact words, options and
 * end word, and lines that must be refused. Every case starts with a fresh line and fresh strings,
 * so no result can leak from one case to the next. A new rule of the syntax is covered by adding a
 * row.
 */
#include "tools/host/description/description_line.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

// The expected result for one input. An empty bodyEnd means that no text block is announced.
struct SplitCase {
  const char* text;
  std::vector<std::string> words;
  std::vector<std::pair<std::string, std::string>> options;
  const char* bodyEnd;
};

TEST(DescriptionLine, SplitsWordsOptionsAndQuotes) {
  const SplitCase cases[] = {
      {"user 1 first=John", {"user", "1"}, {{"first", "John"}}, ""},
      {"FILE C:\\DL\\A\\X.ZIP size=10", {"file", "C:\\DL\\A\\X.ZIP"}, {{"size", "10"}}, ""},
      {"user 2 alias=\"Big J\"  last=\"\"", {"user", "2"}, {{"alias", "Big J"}, {"last", ""}}, ""},
      {"text \"a=b c\" Key=v=w", {"text", "a=b c"}, {{"key", "v=w"}}, ""},
      {"raw C:\\X.TXT <<EOF", {"raw", "C:\\X.TXT"}, {}, "EOF"},
      {"\tmsg subject=\"say \"\"hi\"\"\" ", {"msg"}, {{"subject", "say \"hi\""}}, ""},
      {"rmail 1990000001 5=12", {"rmail", "1990000001"}, {{"5", "12"}}, ""},
      {"dir C:\\A=B", {"dir", "C:\\A=B"}, {}, ""},
  };
  // The cases cover lower-casing of keyword and keys, doubled quotes, an empty quoted value, a
  // second '=' kept in a value and a '=' inside a path.
  for (const SplitCase& c : cases) {
    DescriptionLine line;
    std::string end, error;
    // A refused line ends the whole test here, because comparing its partial results would only
    // add noise. The EXPECT checks below let the remaining cases run.
    ASSERT_TRUE(splitDescriptionLine(c.text, &line, &end, &error)) << c.text << ": " << error;
    EXPECT_EQ(line.words, c.words) << c.text;
    EXPECT_EQ(line.options, c.options) << c.text;
    EXPECT_EQ(end, c.bodyEnd) << c.text;
    // hasBody must agree with the end word: true exactly when the expected text is not empty.
    EXPECT_EQ(line.hasBody, *c.bodyEnd != 0) << c.text;
  }
}

TEST(DescriptionLine, RefusesMalformedLines) {
  const char* bad[] = {
      "user first=\"open",  // no closing quote
      "user a=1 a=2",       // key twice
      "first=John",         // no keyword
      "raw X <<EOF more",   // text after the block marker
      "user x\"y\"",        // quote inside a word
      "user \"a\"b",        // no blank after a quoted word
  };
  for (const char* text : bad) {
    DescriptionLine line;
    std::string end, error;
    EXPECT_FALSE(splitDescriptionLine(text, &line, &end, &error)) << text;
    // The wording of the message is not fixed by the test; it need only be present.
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace brv
