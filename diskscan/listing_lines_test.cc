/*
 * Pins the exact bytes of the listing's lines and the limits on what may go into them. Many cases
 * stand on either side of a limit: names of 12 and 13 characters, sizes 999999999 and 1000000000,
 * lines of 202 and 203 bytes.
 */
#include "diskscan/listing_lines.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(ListingLines, Header) {
  EXPECT_EQ(listingHeader('F'),
            "#NAME: 1-12\r\n#SIZE: 14-22\r\n#CDROM: F\r\n#INIT: \r\n"
            "#BASE: \r\n#AREA: \r\n#DESC: \r\n");
}

TEST(ListingLines, PathStatement) {
  EXPECT_EQ(pathStatementLine(0, "F:\\"), "PATH[0]: F:\\  \r\n");
  EXPECT_EQ(pathStatementLine(65535, "F:\\A\\B"), "PATH[65535]: F:\\A\\B  \r\n");
}

// Builds the string from the returned length, not up to the terminator, so a wrong count fails the
// comparison too.
std::string fileLine(const char* name, uint32_t size) {
  char line[kFileLineCapacity];
  size_t length = formatFileLine(name, size, line);
  return std::string(line, length);
}

TEST(ListingLines, FileLineColumns) {
  // Five characters and 7 blanks fill the name columns, one blank separates, and 8 blanks and the
  // digit fill the size columns: 24 bytes with CR LF.
  EXPECT_EQ(fileLine("A.TXT", 5), "A.TXT                5\r\n");
  EXPECT_EQ(fileLine("TWELVE12.TXT", 999999999), "TWELVE12.TXT 999999999\r\n");
  EXPECT_EQ(fileLine("TWELVE12.TXT", 1000000000), "TWELVE12.TXT 1000000000\r\n");
  EXPECT_EQ(fileLine("longer-than-12.txt", 0), "longer-than-12.txt         0\r\n");
  EXPECT_EQ(fileLine("BIG", 4294967295u), "BIG          4294967295\r\n");
}

TEST(ListingLines, WhatTheLoaderWouldMisread) {
  EXPECT_TRUE(nameFitsColumns("TWELVE12.TXT"));
  EXPECT_FALSE(nameFitsColumns("THIRTEEN.TEXT"));
  EXPECT_FALSE(nameFitsColumns("A B.TXT"));
  EXPECT_TRUE(sizeFitsColumns(999999999));
  EXPECT_FALSE(sizeFitsColumns(1000000000));
}

// Names a drive may hold that would put a line of their own into the
// listing, or come back as another name.
TEST(ListingLines, OnlyLinesTheLoaderReadsBackAsMeant) {
  // The name of 202 letters and more reaches the length limit before its "USER.DAT" part, which a
  // reader that splits long lines would take for a line of its own.
  const std::string hostile[] = {
      "D\nPath: \\L",
      "Q\x1aPATH[7]: C:\\PGM\nBRVSINIT.1    18942\n",
      "A\\L2",
      "#AREA: Z",
      "#BASE:7",
      "#X",
      "!NOTE",
      ";NOTE",
      "PATH[1]:C:\\PGM",
      "A B.TXT",
      "TAB\tNAME",
      "ESC\x1b[2J",
      "DEL\x7f",
      "CR\rLF",
      std::string(191, 'N'),
      std::string(202, 'N') + "USER.DAT     66300",
      "",
  };
  for (const std::string& name : hostile) EXPECT_FALSE(fileLineReadsBack(name, 5)) << name;
  // With a one-digit size this name gives 190 + 1 + 9 + 2 = 202 bytes and is accepted below; the
  // ten-digit size makes it 203, one too many.
  EXPECT_FALSE(fileLineReadsBack(std::string(190, 'N'), 4294967295u));
  // Names close to the refused ones: "#" counts only at the beginning, "PATH" only with its
  // bracket, and more than 12 characters is no reason to refuse.
  const std::string plain[] = {"A.TXT",       "TWELVE12.TXT", "longer-than-12.txt", "a#b",
                               "caf\xc3\xa9", "PATH",         std::string(190, 'N')};
  for (const std::string& name : plain) EXPECT_TRUE(fileLineReadsBack(name, 5)) << name;
  EXPECT_TRUE(isListableName("SUB.DIR"));
  EXPECT_FALSE(isListableName("#AREA:Z"));
}

}  // namespace
}  // namespace brv
