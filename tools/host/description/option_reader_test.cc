/*
 * Checks the typed reads, the messages of finish() and the integer parser on single directives.
 * lineOf() splits a text into a DescriptionLine, and each test then reads it in the order a real
 * caller would, with finish() at the end.
 */
#include "tools/host/description/option_reader.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

DescriptionLine lineOf(const std::string& text) {
  DescriptionLine line;
  std::string end, error;
  EXPECT_TRUE(splitDescriptionLine(text, &line, &end, &error)) << error;
  // A fixed number that the error test can look for in the result.
  line.number = 7;
  return line;
}

TEST(OptionReader, ReadsTypedValues) {
  DescriptionLine line = lineOf("user 12 n=0x1F neg=-3 on=yes off=0 c=u t=\"a b\"");
  OptionReader r(line);
  EXPECT_EQ(r.numberWord(0, "a user ID", 0, 100), 12);
  // 0x1F is 1 * 16 + 15 = 31.
  EXPECT_EQ(r.number("n", 0, 0, 255), 31);
  EXPECT_EQ(r.number("neg", 0, -128, 127), -3);
  EXPECT_EQ(r.number("absent", 9, 0, 10), 9);
  EXPECT_TRUE(r.flag("on", false));
  EXPECT_FALSE(r.flag("off", true));
  EXPECT_EQ(r.character("c", 'M'), 'u');
  EXPECT_EQ(r.text("t"), "a b");
  DescriptionError error;
  // This passes only because each word and option above was read; dropping one read would make
  // finish() fail.
  EXPECT_TRUE(r.finish(&error)) << error.message;
}

TEST(OptionReader, ReportsTheFirstProblemWithItsLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"user 1 typo=3", "unknown option typo= for user"},
      {"user 1 2", "unexpected word \"2\" for user"},
      {"user x", "a user ID must be a number, not \"x\""},
      {"user 300", "a user ID must lie between 0 and 255, not 300"},
      {"user", "user needs a user ID"},
      {"user 1 <<EOF", "user takes no text block"},
  };
  for (const Case& c : cases) {
    DescriptionLine line = lineOf(c.text);
    // Set by hand from the "<<", since lineOf() handles a single line and no block follows it.
    line.hasBody = std::string(c.text).find("<<") != std::string::npos;
    OptionReader r(line);
    // The result is ignored: a bad word is recorded in the reader, and finish() brings it out.
    r.numberWord(0, "a user ID", 0, 255);
    DescriptionError error;
    EXPECT_FALSE(r.finish(&error)) << c.text;
    EXPECT_EQ(error.line, 7);
    EXPECT_EQ(error.message, c.message);
  }
}

TEST(OptionReader, ParsesIntegers) {
  int64_t v = 0;
  EXPECT_TRUE(parseInteger("4294967295", &v));
  EXPECT_EQ(v, 4294967295LL);
  EXPECT_TRUE(parseInteger("0x2005", &v));
  EXPECT_EQ(v, 0x2005);
  EXPECT_FALSE(parseInteger("", &v));
  EXPECT_FALSE(parseInteger("12a", &v));
  // A sign without digits is no number.
  EXPECT_FALSE(parseInteger("-", &v));
  EXPECT_FALSE(parseInteger("99999999999999999999999", &v));
}

}  // namespace
}  // namespace brv
