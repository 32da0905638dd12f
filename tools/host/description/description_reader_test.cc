/*
 * Feeds short description texts to readDescription() and checks the lines and error positions it
 * returns. One test follows line numbers through comments, blank lines and a text block, the other
 * the line an error names.
 */
#include "tools/host/description/description_reader.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(DescriptionReader, SkipsCommentsAndTakesTextBlocks) {
  const std::string text =
      "# a host\r\n"
      "\n"
      "system node=2\r\n"
      "raw C:\\A.TXT <<END\n"
      "  # kept, blanks too  \n"
      "\n"
      "END  \n"
      "user 0 last=SYSOP\n";
  std::vector<DescriptionLine> lines;
  DescriptionError error;
  ASSERT_TRUE(readDescription(text, &lines, &error)) << error.message;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].words[0], "system");
  EXPECT_EQ(lines[1].number, 4);
  // Inside a block "#" and blanks are plain text, while "END  " still closes it despite its
  // trailing blanks.
  EXPECT_EQ(lines[1].body, (std::vector<std::string>{"  # kept, blanks too  ", ""}));
  EXPECT_EQ(lines[2].number, 8);
}

TEST(DescriptionReader, ReportsLineOfError) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"system\nuser \"x\n", 2},
      {"system\nraw X <<EOF\nabc\n", 2},
  };
  for (const Case& c : cases) {
    std::vector<DescriptionLine> lines;
    DescriptionError error;
    EXPECT_FALSE(readDescription(c.text, &lines, &error));
    EXPECT_EQ(error.line, c.line) << c.text;
    // rfind() with position 0 tests for a prefix, leaving the wording of the message free.
    EXPECT_EQ(
        formatDescriptionError("h.txt", error).rfind("h.txt:" + std::to_string(c.line) + ": ", 0),
        0u);
  }
}

}  // namespace
}  // namespace brv
