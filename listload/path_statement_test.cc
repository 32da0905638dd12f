/*
 * Feeds single lines to the recogniser and the parser, among them indexes and lengths on both
 * sides of their limits.
 */
#include "listload/path_statement.h"

#include <gtest/gtest.h>

#include <string>

namespace brv {
namespace {

TEST(PathStatement, OnlyInColumnOne) {
  EXPECT_TRUE(isPathStatement("PATH[0]: F:\\"));
  EXPECT_FALSE(isPathStatement(" PATH[0]: F:\\"));
  EXPECT_FALSE(isPathStatement("path[0]: F:\\"));
}

TEST(PathStatement, Cases) {
  // 3 characters and 62 more make 65, the longest directory allowed. The last case is both too
  // long and without a drive at its start ("ZF:"), and the length is what gets reported.
  std::string sixtyFive = "F:\\" + std::string(62, 'A');
  struct Case {
    std::string line;
    PathCheck check;
    unsigned index;
    std::string directory;
  } cases[] = {
      {"PATH[0]: F:\\  ", PathCheck::valid, 0, "F:\\"},
      {"PATH[12]: f:\\source\\c samples", PathCheck::valid, 12, "F:\\SOURCE\\CSAMPLES"},
      {"PATH[x]: F:\\A", PathCheck::valid, 0, "F:\\A"},
      {"PATH[65535]: F:\\A", PathCheck::valid, 65535, "F:\\A"},
      {"PATH[65536]: F:\\A", PathCheck::invalid, 0, ""},
      {"PATH[3 F:\\A", PathCheck::invalid, 0, ""},
      {"PATH[3] F\\A", PathCheck::invalid, 0, ""},
      // No ":" after "]": the drive's ":" is taken, leaving "\A".
      {"PATH[3] F:\\A", PathCheck::invalid, 0, ""},
      {"PATH[3]: \\A", PathCheck::invalid, 0, ""},
      {"PATH[3]:", PathCheck::invalid, 0, ""},
      {"PATH[1]: " + sixtyFive, PathCheck::valid, 1, sixtyFive},
      {"PATH[1]: " + sixtyFive + "B", PathCheck::tooLong, 0, ""},
      {"PATH[1]: Z" + sixtyFive, PathCheck::tooLong, 0, ""},
  };
  for (const Case& c : cases) {
    PathStatement statement;
    EXPECT_EQ(parsePathStatement(c.line.c_str(), &statement), c.check) << c.line;
    // The parser fills the statement only after its checks have passed, so there is nothing to
    // compare for the other cases.
    if (c.check == PathCheck::valid) {
      EXPECT_EQ(statement.index, c.index) << c.line;
      EXPECT_EQ(std::string(statement.directory), c.directory) << c.line;
    }
  }
}

}  // namespace
}  // namespace brv
