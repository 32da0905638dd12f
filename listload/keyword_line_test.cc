/*
 * Feeds header lines through recognition, value preparation and checking, and compares both the
 * verdicts and what ends up in the settings. Limits are tested on both sides, and several tests
 * apply lines in sequence to show what a later line keeps or replaces.
 */
#include "listload/keyword_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace brv {
namespace {

// Matching is by exact prefix: lower case or a missing colon gives none, and no blank is needed
// after the colon.
TEST(KeywordOf, ExactCaseAndOrder) {
  EXPECT_EQ(keywordOf("#BASE: 5"), Keyword::base);
  EXPECT_EQ(keywordOf("#PASSWORD:x"), Keyword::password);
  EXPECT_EQ(keywordOf("#INIT: D:\\X"), Keyword::init);
  EXPECT_EQ(keywordOf("#base: 5"), Keyword::none);
  EXPECT_EQ(keywordOf("#BASE 5"), Keyword::none);
  EXPECT_EQ(keywordOf("#COMMENT"), Keyword::none);
}

// Reads one keyword line into `settings` as the parser does.
ValueCheck apply(const char* line, ListingSettings* settings) {
  // keywordValue edits its text, so the line is copied into a writable buffer first.
  char text[256];
  std::strcpy(text, line);
  Keyword keyword = keywordOf(text);
  return applyKeywordValue(keyword, keywordValue(keyword, text), settings);
}

// "#BASE: x" is accepted because a value without digits reads as 0, and "#NAME: 41 - 52" because
// blanks are removed before the range is parsed. "#DESC: 0-10" counts as a range and fails on its
// first column.
TEST(KeywordValue, ChecksOfEachKeyword) {
  struct Case {
    const char* line;
    ValueCheck check;
  } cases[] = {
      {"#BASE: 5", ValueCheck::accepted},
      {"#BASE: 255", ValueCheck::accepted},
      {"#BASE: 256", ValueCheck::rejected},
      {"#BASE: x", ValueCheck::accepted},
      {"#BASE:", ValueCheck::accepted},
      {"#AREA: c", ValueCheck::accepted},
      {"#AREA: 1", ValueCheck::rejected},
      {"#AREA:", ValueCheck::rejected},
      {"#CDROM:", ValueCheck::accepted},
      {"#CDROM: 7", ValueCheck::accepted},
      {"#NAME: 41-52", ValueCheck::accepted},
      {"#NAME: 41 - 52", ValueCheck::accepted},
      {"#NAME: 1-200", ValueCheck::accepted},
      {"#NAME: 0-12", ValueCheck::rejected},
      {"#NAME: 12-11", ValueCheck::rejected},
      {"#NAME: 1-201", ValueCheck::rejected},
      {"#NAME: 12", ValueCheck::rejected},
      {"#SIZE: 18-26", ValueCheck::accepted},
      {"#SIZE: 26-18", ValueCheck::rejected},
      {"#PASSWORD: secret", ValueCheck::accepted},
      {"#PASSWORD: 12345678901", ValueCheck::truncated},
      {"#PASSWORD:", ValueCheck::accepted},
      {"#DESC: ** From CD-ROM **", ValueCheck::accepted},
      {"#DESC: 3 Disks", ValueCheck::accepted},
      {"#DESC: 10-70", ValueCheck::accepted},
      {"#DESC: 3-Disk set", ValueCheck::rejected},
      {"#DESC: 0-10", ValueCheck::rejected},
      {"#DESC:", ValueCheck::accepted},
  };
  for (const Case& c : cases) {
    // Fresh settings for each line keep one case from affecting the next.
    ListingSettings settings;
    EXPECT_EQ(apply(c.line, &settings), c.check) << c.line;
  }
}

// The steps share one settings object, so their order counts: "#CDROM: 7" must clear the F stored
// just before it. "#BASE: 1 7" loses its blank and becomes 17.
TEST(KeywordValue, StoredValues) {
  ListingSettings s;
  apply("#BASE: x", &s);
  EXPECT_EQ(s.baseNumber, 0);
  apply("#BASE: 1 7", &s);
  EXPECT_EQ(s.baseNumber, 17);
  apply("#AREA: c", &s);
  EXPECT_EQ(s.areaLetter, 'C');
  apply("#CDROM: f", &s);
  EXPECT_EQ(s.cdromDrive, 'F');
  apply("#CDROM: 7", &s);
  EXPECT_EQ(s.cdromDrive, 0);
  apply("#NAME: 41 - 52", &s);
  EXPECT_EQ(s.nameColumns.first, 41);
  EXPECT_EQ(s.nameColumns.last, 52);
  apply("#PASSWORD: my pass", &s);
  EXPECT_STREQ(s.password, "mypass");
  EXPECT_EQ(apply("#PASSWORD: 12345678901", &s), ValueCheck::truncated);
  EXPECT_STREQ(s.password, "1234567890");
  // An empty password is accepted and replaces the earlier one, which is how a listing goes back
  // to records without a password.
  apply("#PASSWORD:", &s);
  EXPECT_STREQ(s.password, "");
}

TEST(KeywordValue, RejectedValueChangesNothing) {
  ListingSettings s;
  apply("#BASE: 9", &s);
  // 300 is above 255, so the 9 from the line before must survive.
  apply("#BASE: 300", &s);
  EXPECT_EQ(s.baseNumber, 9);
}

TEST(KeywordValue, DescriptionTextAndColumns) {
  ListingSettings s;
  // Outer blanks go while those between words stay, unlike the password above, where "my pass"
  // became "mypass".
  apply("#DESC:   ** From CD-ROM \\SOURCE **   ", &s);
  EXPECT_STREQ(s.description, "** From CD-ROM \\SOURCE **");
  EXPECT_FALSE(s.descriptionColumns.isSet());

  apply("#DESC: 3 Disks", &s);
  EXPECT_STREQ(s.description, "3 Disks");
  EXPECT_FALSE(s.descriptionColumns.isSet());

  // The text "10-70" is stored as the description too, but readFileLine passes over it while the
  // columns are set.
  apply("#DESC: 10-70", &s);
  EXPECT_EQ(s.descriptionColumns.first, 10);
  EXPECT_EQ(s.descriptionColumns.last, 70);

  // Plain text later keeps the columns; only an empty value clears them.
  apply("#DESC: Plain text", &s);
  EXPECT_STREQ(s.description, "Plain text");
  EXPECT_EQ(s.descriptionColumns.first, 10);
  apply("#DESC:    ", &s);
  EXPECT_STREQ(s.description, "");
  EXPECT_FALSE(s.descriptionColumns.isSet());
}

TEST(KeywordValue, DescriptionKeepsFirst78Characters) {
  ListingSettings s;
  // The line has 107 characters, which fits the 256-byte buffer in apply; 78 of the 100 d's are
  // kept.
  std::string line = "#DESC: " + std::string(100, 'd');
  apply(line.c_str(), &s);
  EXPECT_EQ(std::string(s.description), std::string(78, 'd'));
}

}  // namespace
}  // namespace brv
