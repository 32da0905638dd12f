/*
 * Checks the in-memory ZIP functions by a round trip through a scratch directory, and the parsing
 * of dates and times by a table of good and bad texts.
 */
#include "tools/runtime/archive/zip_archive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brv {
namespace {

TEST(ZipArchive, PacksAndUnpacksMembersUnderTheirNames) {
  std::string dir, error;
  ASSERT_TRUE(makeScratchDirectory(&dir, &error)) << error;
  // The "sub" folder does not exist yet, so this also checks that buildZip makes the parent.
  std::string archive = dir + "/sub/T.ZIP";
  FileMoment old{1996, 5, 1, 10, 0, 0};
  ASSERT_TRUE(buildZip(
      archive,
      {{"file_id.diz", "A tool\r\n", old}, {"DOCS/README.TXT", std::string(3, '\0'), std::nullopt}},
      &error))
      << error;
  // A second build replaces the archive instead of adding to it.
  ASSERT_TRUE(
      buildZip(archive, {{"file_id.diz", "A tool\r\n", old}, {"X", "x", std::nullopt}}, &error));
  std::vector<ArchiveMember> members;
  ASSERT_TRUE(unpackZip(archive, &members, &error)) << error;
  // Two and not three: DOCS/README.TXT from the first build is gone.
  ASSERT_EQ(members.size(), 2u);
  // "X" was added last but sorts first, since 'X' is 0x58 and 'f' is 0x66.
  EXPECT_EQ(members[0].name, "X");
  EXPECT_EQ(members[1].name, "file_id.diz");
  EXPECT_EQ(members[1].bytes, "A tool\r\n");
  // An empty list is refused before the file is opened.
  EXPECT_FALSE(buildZip(dir + "/E.ZIP", {}, &error));
  EXPECT_EQ(error, "an archive needs at least one member");
  EXPECT_FALSE(unpackZip(dir + "/missing.zip", &members, &error));
  removeScratchDirectory(dir);
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(FileMoment, ParsesDatesAndTimes) {
  struct Case {
    const char* date;
    const char* time;
    bool ok;
  } cases[] = {
      {"2026-01-02", "", true},       {"2024-02-29", "23:59:59", true},
      {"2023-02-29", "", false},      {"1979-12-31", "", false},
      {"2026-1-02", "", false},       {"2026-01-02", "24:00", false},
      {"2026-01-02", "12:60", false}, {"2026-01-02", "12:00:", false},
  };
  // The pair is printed on failure because the loop hides which row broke. An empty time is
  // accepted, while a trailing colon, hour 24 and minute 60 are not.
  for (const Case& c : cases) {
    FileMoment m;
    std::string error;
    EXPECT_EQ(parseMoment(c.date, c.time, &m, &error), c.ok) << c.date << " " << c.time;
  }
  FileMoment m;
  std::string error;
  ASSERT_TRUE(parseMoment("2024-02-29", "23:58:07", &m, &error));
  EXPECT_EQ(m.year, 2024);
  EXPECT_EQ(m.day, 29);
  EXPECT_EQ(m.second, 7);
}

}  // namespace
}  // namespace brv
