/*
 * Pins the exact bytes of the listing's lines, blanks and CR LF included, and the limits at which
 * a name or size leaves its columns.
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

// 65535 is the last index of a listing with the most directories, 65536.
TEST(ListingLines, PathStatement) {
  EXPECT_EQ(pathStatementLine(0, "F:\\"), "PATH[0]: F:\\  \r\n");
  EXPECT_EQ(pathStatementLine(65535, "F:\\A\\B"), "PATH[65535]: F:\\A\\B  \r\n");
}

std::string fileLine(const char* name, uint32_t size) {
  char line[kFileLineCapacity];
  size_t length = formatFileLine(name, size, line);
  return std::string(line, length);
}

// Short names are padded to 12 and sizes right-aligned in 9; wider values push the line out and
// are kept whole.
TEST(ListingLines, FileLineColumns) {
  EXPECT_EQ(fileLine("A.TXT", 5), "A.TXT                5\r\n");
  EXPECT_EQ(fileLine("TWELVE12.TXT", 999999999), "TWELVE12.TXT 999999999\r\n");
  EXPECT_EQ(fileLine("TWELVE12.TXT", 1000000000), "TWELVE12.TXT 1000000000\r\n");
  EXPECT_EQ(fileLine("longer-than-12.txt", 0), "longer-than-12.txt         0\r\n");
  EXPECT_EQ(fileLine("BIG", 4294967295u), "BIG          4294967295\r\n");
}

// Tests both sides of each limit: 12 and 13 characters, nine and ten digits.
TEST(ListingLines, WhatTheLoaderWouldMisread) {
  EXPECT_TRUE(nameFitsColumns("TWELVE12.TXT"));
  EXPECT_FALSE(nameFitsColumns("THIRTEEN.TEXT"));
  EXPECT_FALSE(nameFitsColumns("A B.TXT"));
  EXPECT_TRUE(sizeFitsColumns(999999999));
  EXPECT_FALSE(sizeFitsColumns(1000000000));
}

}  // namespace
}  // namespace brv
