/*
 * Checks path remapping end to end: a rule file is written to a scratch directory, `configure`
 * names it, and the first lookup opens it. Tables of paths then go through `remapPath` and
 * `remapDirectory`, which edit the string in place and return false only when the result does not
 * fit. A path no rule matches also returns true, so the tests compare the string as well as the
 * result.
 */
#include "lib/path_remap.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

// Tabs around `=` go too: the line reader turns them into blanks, which `findRule` removes before
// it compares.
const char kRules[] =
    "rules for node 2, no equals sign here\r\n"
    "C:\\BBS\\DATA = D:\\NODE2\\DATA\r\n"
    "\r\n"
    "   \n"
    "c:\\Long\\\t=\tD:\\LONGER\\PATH\\THAT\\IS\\LONG\n"
    "C:\\TWO=D:\\FIRST\\\n"
    "C:\\TWO=D:\\SECOND\n"
    "C:\\MIXED=d:\\Mixed\\Case";  // no final line end

class PathRemapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::writeWholeFile(dir_.file("remapdir.2"), kRules);
    remapper_.configure(dir_.path(), 2);
  }
  testing::ScratchDir dir_;
  PathRemapper remapper_;
};

// `capacity` counts the NUL; where `fits` is false, `expected` is the input unchanged.
struct RemapCase {
  const char* path;
  size_t capacity;
  bool fits;
  const char* expected;
};

TEST_F(PathRemapTest, PathCasesTable) {
  const RemapCase cases[] = {
      {"c:\\bbs\\data\\msg.dat", 122, true, "D:\\NODE2\\DATA\\MSG.DAT"},
      {"c:\\other\\msg.dat", 122, true, "c:\\other\\msg.dat"},
      {"msg.dat", 122, true, "msg.dat"},
      {"", 122, true, ""},
      {"C:\\BBS\\DATA\\", 122, true, "D:\\NODE2\\DATA\\"},
      {"c:\\bbs\\data\\sub\\f", 122, true, "c:\\bbs\\data\\sub\\f"},
      {"C:\\two\\x", 122, true, "D:\\FIRST\\X"},  // the first rule wins
      {"C:\\mixed\\f.txt", 122, true, "d:\\Mixed\\Case\\F.TXT"},
      {"c:\\long\\f.txt", 34, true, "D:\\LONGER\\PATH\\THAT\\IS\\LONG\\F.TXT"},
      {"c:\\long\\f.txt", 33, false, "c:\\long\\f.txt"},  // refused, not cut
  };
  // One remapper serves all rows: the rule file stays open and each lookup rewinds it, so row
  // order does not matter.
  for (const RemapCase& c : cases) {
    std::string path = c.path;
    EXPECT_EQ(remapper_.remapPath(path, c.capacity), c.fits) << c.path;
    EXPECT_EQ(path, c.expected) << c.path;
  }
}

// The limit applies without the backslash: the long directory has 27 characters, so 28 bytes
// suffice, although `remapPath` works on 28 characters plus NUL and is therefore given 29.
TEST_F(PathRemapTest, DirectoryComesBackWithoutItsBackslash) {
  const RemapCase cases[] = {
      {"C:\\BBS\\", 66, true, "C:\\BBS"},
      {"C:\\BBS", 66, true, "C:\\BBS"},
      {"C:\\BBS\\DATA", 66, true, "D:\\NODE2\\DATA"},
      {"c:\\bbs\\data\\", 66, true, "D:\\NODE2\\DATA"},
      {"C:\\LONG", 28, true, "D:\\LONGER\\PATH\\THAT\\IS\\LONG"},
      {"C:\\LONG", 27, false, "C:\\LONG"},
  };
  for (const RemapCase& c : cases) {
    std::string directory = c.path;
    EXPECT_EQ(remapper_.remapDirectory(directory, c.capacity), c.fits) << c.path;
    EXPECT_EQ(directory, c.expected) << c.path;
  }
}

TEST(PathRemapWithoutFile, NothingIsRemapped) {
  testing::ScratchDir dir;
  PathRemapper unconfigured;
  std::string path = "C:\\BBS\\DATA\\MSG.DAT";
  EXPECT_TRUE(unconfigured.remapPath(path, 122));
  EXPECT_EQ(path, "C:\\BBS\\DATA\\MSG.DAT");

  PathRemapper remapper;
  remapper.configure(dir.path(), 3);
  // This lookup makes the single open attempt, which fails; without it the rule written next would
  // be found.
  EXPECT_TRUE(remapper.remapPath(path, 122));
  // A remap file that appears later in the run is not read.
  testing::writeWholeFile(dir.file("remapdir.3"), "C:\\BBS\\DATA=D:\\X\n");
  EXPECT_TRUE(remapper.remapPath(path, 122));
  EXPECT_EQ(path, "C:\\BBS\\DATA\\MSG.DAT");
}

TEST_F(PathRemapTest, OpenRemappedOpensTheNewPlaceNotInherited) {
  std::filesystem::create_directories(dir_.path() + "/d/node2/data");
  testing::writeWholeFile(dir_.path() + "/d/node2/data/msg.dat", "record");
  // Must precede the open, which looks for the remapped D: path under this directory.
  setenv("BRV_DRIVE_D", (dir_.path() + "/d").c_str(), 1);
  Handle handle = kNoFile;
  ASSERT_EQ(remapper_.openRemapped("C:\\BBS\\DATA\\msg.dat", sharedExisting.flag,
                                   sharedExisting.mode, &handle),
            rc::ok);
  // `openRemapped` adds no-inherit to the caller's mode, seen here as close-on-exec.
  EXPECT_NE(fcntl(handle, F_GETFD) & FD_CLOEXEC, 0);
  char buffer[6];
  uint32_t done = 0;
  EXPECT_EQ(readFile(handle, buffer, 6, &done), rc::ok);
  EXPECT_EQ(std::string(buffer, done), "record");
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(remapper_.fileExists("C:\\BBS\\DATA\\MSG.DAT"), 1);
  EXPECT_EQ(remapper_.fileExists("C:\\BBS\\DATA\\NONE.DAT"), 0);
  unsetenv("BRV_DRIVE_D");
}

}  // namespace
}  // namespace brv
