#include "fbasefix/file_move.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/clock.h"
#include "platform/file_info.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/locks.h"
#include "support/console_capture.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

struct MoveCase : ::testing::Test {
  testing::ScratchDir dir;
  std::string source = dir.file("file_id.diz");
  std::string target = dir.file("TARGET.ZIP");
  // 100003 bytes take several passes of the copy loop: with a 32768-byte buffer, three full reads
  // (98304) and a short one of 1699 that ends it.
  std::string contents = std::string(100000, 'd') + "end";

  void SetUp() override { testing::writeWholeFile(source, contents); }

  bool move(std::string* console) {
    testing::ConsoleCapture captured;
    bool moved = moveFile(source, target);
    *console = captured.text();
    return moved;
  }
};

TEST_F(MoveCase, CopiesContentsDatesAndRemovesTheSource) {
  DateTime when;
  when.year = 1996, when.month = 1, when.day = 2, when.hour = 3, when.minute = 4;
  Handle handle = kNoFile;
  ASSERT_EQ(openFile(source, sharedExisting, &handle), rc::ok);
  ASSERT_EQ(setFileTimes(handle, when, when), rc::ok);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  // Makes the source read-only, so that the attribute check at the end has a bit that moveFile
  // must clear.
  chmod(source.c_str(), 0444);
  std::string console;
  EXPECT_TRUE(move(&console));
  EXPECT_EQ(console, "");
  EXPECT_FALSE(testing::pathExists(source));
  EXPECT_EQ(testing::readWholeFile(target), contents);
  FileInfo info;
  ASSERT_EQ(queryPathInfo(target, &info), rc::ok);
  EXPECT_EQ(info.written.year, 1996);
  EXPECT_EQ(info.written.minute, 4);
  EXPECT_EQ(info.attributes & 0x01, 0);  // read-only is not carried over
}

TEST_F(MoveCase, SameNameInOtherCaseIsRefused) {
  // The same path as the source once both are in upper case; moveFile returns before it opens
  // either file.
  target = dir.file("FILE_ID.DIZ");
  std::string console;
  EXPECT_FALSE(move(&console));
  EXPECT_EQ(testing::readWholeFile(source), contents);
}

TEST_F(MoveCase, AFailingReadKeepsTheSource) {
  Handle holder = kNoFile;
  ASSERT_EQ(openFile(source, sharedExisting, &holder), rc::ok);
  // Locks bytes 50000 to 50009 through another handle. With a 32768-byte buffer the first read
  // succeeds and the second, from 32768 on, fails, so the move stops with part of the target
  // written.
  ASSERT_EQ(lockRegion(holder, 50000, 10), rc::ok);  // the middle of the file
  std::string console;
  EXPECT_FALSE(move(&console));
  (void)closeFile(holder);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(console, "\r\r\n<< Error Moving File -- move aborted >>\r\n");
  EXPECT_EQ(testing::readWholeFile(source), contents);
}

TEST_F(MoveCase, TargetThatCannotBeOpened) {
  target = dir.file("ADIR");
  // A directory in the target's place makes the second open fail when the source is already open,
  // which is the path where openBoth closes the source again.
  ASSERT_EQ(makeDirectory(target), rc::ok);
  std::string console;
  EXPECT_FALSE(move(&console));
  EXPECT_EQ(console, "\a\r\n<< Error 5 opening \"" + target + "\" target file >>\r\n");
  EXPECT_EQ(testing::readWholeFile(source), contents);
}

// The names in the scratch directory, in order.
std::vector<std::string> namesIn(const testing::ScratchDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(MoveCase, ReplacesAnExistingTargetAndLeavesNoOtherName) {
  testing::writeWholeFile(target, "an older description");
  std::string console;
  EXPECT_TRUE(move(&console));
  EXPECT_EQ(console, "");
  EXPECT_EQ(testing::readWholeFile(target), contents);
  EXPECT_EQ(namesIn(dir), std::vector<std::string>{"TARGET.ZIP"});
}

// The disk takes only part of the copy (a file size limit stops root too):
// the target keeps its old contents, the source stays, and no cut copy is
// left under any name.
TEST_F(MoveCase, ACopyTheDiskRefusesLeavesTargetAndSourceAsTheyWere) {
  testing::writeWholeFile(target, "an older description");
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit bounded = saved;
  bounded.rlim_cur = 40000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &bounded), 0);
  std::string console;
  bool moved = move(&console);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  EXPECT_FALSE(moved);
  EXPECT_EQ(console, "\r\r\n<< Error Moving File -- move aborted >>\r\n");
  EXPECT_EQ(testing::readWholeFile(target), "an older description");
  EXPECT_EQ(testing::readWholeFile(source), contents);
  EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"TARGET.ZIP", "file_id.diz"}));
}

// A killed move's copy is removed by the next move into its directory; one
// that a running move still holds is not.
TEST_F(MoveCase, ALeftoverOfAKilledMoveIsRemoved) {
  testing::writeWholeFile(dir.file(".fbasefix-move.killed"), "a cut copy");
  std::string live = dir.file(".fbasefix-move.running");
  testing::writeWholeFile(live, "a copy being written");
  Handle holder = kNoFile;
  ASSERT_EQ(openFile(live, sharedExisting, &holder), rc::ok);
  ASSERT_EQ(lockRegion(holder, 0, 1), rc::ok);
  std::string console;
  EXPECT_TRUE(move(&console));
  (void)closeFile(holder);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(namesIn(dir), (std::vector<std::string>{".fbasefix-move.running", "TARGET.ZIP"}));
}

}  // namespace
}  // namespace brv
