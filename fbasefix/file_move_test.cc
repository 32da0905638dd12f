/*
 * Runs moveFile on real files in a scratch directory, once to the end and three times into a
 * refusal or an error. The three failing cases check that the source keeps its contents.
 */
#include "fbasefix/file_move.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
}  // namespace brv
