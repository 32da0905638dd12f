#include "lib/file_access.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/locks.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

class FileAccessTest : public ::testing::Test {
 protected:
  Handle openShared(const std::string& path) {
    Handle handle = kNoFile;
    EXPECT_EQ(openFile(path, sharedCreate, &handle), rc::ok);
    return handle;
  }
  testing::ScratchDir dir_;
};

TEST_F(FileAccessTest, SizeLeavesThePositionWhereItWas) {
  std::string path = dir_.file("data.bin");
  testing::writeWholeFile(path, std::string(1000, 'x'));
  Handle handle = openShared(path);
  (void)seekFile(handle, 400, 0);  // seeking an open file cannot fail
  EXPECT_EQ(openFileSize(handle), 1000u);
  EXPECT_EQ(filePosition(handle), 400u);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

TEST_F(FileAccessTest, ExistsOnlyForAFileThatOpens) {
  testing::writeWholeFile(dir_.file("here.txt"), "x");
  EXPECT_EQ(fileExists(dir_.file("here.txt")), 1);
  EXPECT_EQ(fileExists(dir_.file("missing.txt")), 0);
  EXPECT_EQ(fileExists(dir_.path()), 0);  // a directory is no file
}

TEST_F(FileAccessTest, JoinPathAddsOneBackslash) {
  EXPECT_EQ(joinPath("C:\\BBS", "USER.DAT"), "C:\\BBS\\USER.DAT");
  EXPECT_EQ(joinPath("C:\\BBS\\", "USER.DAT"), "C:\\BBS\\USER.DAT");
  EXPECT_EQ(joinPath("", "USER.DAT"), "\\USER.DAT");
}

// Another process holds a lock on the bytes for a moment: the read waits it
// out instead of failing with 33.
TEST_F(FileAccessTest, ReadWaitsOutALockHeldByAnotherProcess) {
  std::string path = dir_.file("shared.dat");
  testing::writeWholeFile(path, "0123456789");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  if (child == 0) {
    Handle holder = kNoFile;
    if (openFile(path, sharedExisting, &holder) != rc::ok || lockRegion(holder, 0, 10) != rc::ok) {
      _exit(1);
    }
    if (write(ready[1], "L", 1) != 1) _exit(1);
    sleepMilliseconds(600);
    _exit(0);  // the lock goes with the process
  }
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  Handle handle = openShared(path);
  char buffer[10];
  uint32_t done = 0;
  EXPECT_EQ(readFile(handle, buffer, 10, &done), rc::lockViolation);
  EXPECT_EQ(readWithRetry(handle, buffer, 10, &done), rc::ok);
  EXPECT_EQ(std::string(buffer, done), "0123456789");
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  close(ready[0]);
  close(ready[1]);
}

TEST_F(FileAccessTest, WriteWithRetryWritesEverything) {
  std::string path = dir_.file("out.dat");
  Handle handle = openShared(path);
  std::string data(5000, 'q');
  uint32_t done = 0;
  EXPECT_EQ(writeWithRetry(handle, data.data(), 5000, &done), rc::ok);
  EXPECT_EQ(done, 5000u);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(testing::readWholeFile(path), data);
}

}  // namespace
}  // namespace brv
