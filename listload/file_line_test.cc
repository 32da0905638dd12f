/*
 * Runs readFileLine on whole lines, with names in columns 1-12 and sizes in 14-22 unless a test
 * changes the columns.
 */
#include "listload/file_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace brv {
namespace {

ListingSettings diskscanColumns() {
  ListingSettings settings;
  settings.nameColumns = {1, 12};
  settings.sizeColumns = {14, 22};
  std::strcpy(settings.description, "From the CD");
  return settings;
}

TEST(FileLine, ReadsDiskscanLine) {
  FileEntry entry;
  ASSERT_EQ(readFileLine("README.TXT      12345", diskscanColumns(), &entry), NameCheck::accepted);
  EXPECT_STREQ(entry.name, "README.TXT");
  EXPECT_EQ(entry.size, 12345u);
  EXPECT_STREQ(entry.description, "From the CD");
}

// TWELVE12.TXT fills all 12 columns and is still accepted. Rejected names are compared too,
// because the parser's warning prints them from the entry.
TEST(FileLine, NameChecks) {
  struct Case {
    const char* line;
    NameCheck check;
    const char* name;
  } cases[] = {
      {"A B.TXT          1", NameCheck::accepted, "AB.TXT"},
      {"            ", NameCheck::accepted, ""},
      {"", NameCheck::accepted, ""},
      {"TWELVE12.TXT 1", NameCheck::accepted, "TWELVE12.TXT"},
      {"<DIR>        1", NameCheck::illegalChars, "<DIR>"},
      {"A.B.C        1", NameCheck::illegalName, "A.B.C"},
      {"a>b          1", NameCheck::illegalChars, "a>b"},
  };
  for (const Case& c : cases) {
    FileEntry entry;
    EXPECT_EQ(readFileLine(c.line, diskscanColumns(), &entry), c.check) << c.line;
    EXPECT_STREQ(entry.name, c.name) << c.line;
  }
}

TEST(FileLine, NameLongerThanTwelveColumnsNeedsWiderColumns) {
  ListingSettings settings = diskscanColumns();
  // Columns 1-12 would cut this name to LONGFILENAME, exactly 12 characters and so not too long;
  // the wider range lets the length check see more.
  settings.nameColumns = {1, 20};
  FileEntry entry;
  EXPECT_EQ(readFileLine("LONGFILENAME1.TXT", settings, &entry), NameCheck::tooLong);
  EXPECT_STREQ(entry.name, "LONGFILENAME1.TXT");
}

// The sizes present start at column 14. The comma ends the first number at 1, removed blanks join
// 1 2 3 into 123, and a line that ends before column 14 gives an empty field, read as 0.
TEST(FileLine, SizeFields) {
  struct Case {
    const char* line;
    uint32_t size;
  } cases[] = {
      {"A.TXT        1,234,567", 1u},
      {"A.TXT        1 2 3", 123u},
      {"A.TXT", 0u},
      {"A.TXT        9999999999", 999999999u},  // columns 14-22 only
  };
  for (const Case& c : cases) {
    FileEntry entry;
    ASSERT_EQ(readFileLine(c.line, diskscanColumns(), &entry), NameCheck::accepted);
    EXPECT_EQ(entry.size, c.size) << c.line;
  }
}

TEST(FileLine, DescriptionFromColumnsIsCutNotTrimmed) {
  ListingSettings settings = diskscanColumns();
  settings.descriptionColumns = {24, 200};
  // The text before the x's is 24 characters long, so column 24 is a blank; it is kept and takes
  // one of the 78 places, leaving 77 for the x's.
  std::string line = "A.TXT                1  " + std::string(90, 'x');
  FileEntry entry;
  ASSERT_EQ(readFileLine(line.c_str(), settings, &entry), NameCheck::accepted);
  EXPECT_EQ(std::string(entry.description), " " + std::string(77, 'x'));
}

}  // namespace
}  // namespace brv
