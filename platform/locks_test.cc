#include "platform/locks.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "support/test_tree.h"

namespace brv {
namespace {

class LocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.mapDrive('C', "c");
    tree_.file("c/MSG.DAT", std::string(100, 'r'));
  }
  Handle open(OpenKind kind = sharedExisting) {
    Handle handle = kNoFile;
    EXPECT_EQ(openFile("C:\\msg.dat", kind, &handle), rc::ok);
    return handle;
  }
  static Result readAt(Handle handle, uint32_t at, uint32_t length) {
    char buffer[128];
    uint32_t done = 0;
    // seeking an open file cannot fail
    (void)seekFile(handle, static_cast<int32_t>(at), 0);
    return readFile(handle, buffer, length, &done);
  }
  static Result writeAt(Handle handle, uint32_t at, uint32_t length) {
    char buffer[128] = {};
    uint32_t done = 0;
    // seeking an open file cannot fail
    (void)seekFile(handle, static_cast<int32_t>(at), 0);
    return writeFile(handle, buffer, length, &done);
  }
  testing::TestTree tree_;
};

TEST_F(LocksTest, HandlesOfOneProcessConflict) {
  Handle first = open(), second = open();
  ASSERT_EQ(lockRegion(first, 10, 20), rc::ok);
  EXPECT_EQ(lockRegion(second, 25, 10), rc::lockViolation);
  EXPECT_EQ(lockRegion(second, 30, 10), rc::ok);  // next to it
  EXPECT_EQ(lockRegion(first, 10, 20), rc::ok);   // its own again
  ASSERT_EQ(unlockRegion(first, 10, 20), rc::ok);
  EXPECT_EQ(lockRegion(second, 10, 20), rc::ok);
  (void)closeFile(first);   // a close in a test's cleanup checks nothing
  (void)closeFile(second);  // a close in a test's cleanup checks nothing
}

TEST_F(LocksTest, CloseOfAnotherHandleKeepsTheLock) {
  Handle holder = open(), other = open();
  ASSERT_EQ(lockRegion(holder, 0, 50), rc::ok);
  Handle probe = open(readExisting);  // an existence test of the same file
  (void)closeFile(probe);             // a close in a test's cleanup checks nothing
  EXPECT_EQ(lockRegion(other, 0, 50), rc::lockViolation);
  (void)closeFile(holder);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(lockRegion(other, 0, 50), rc::ok);
  (void)closeFile(other);  // a close in a test's cleanup checks nothing
}

TEST_F(LocksTest, SharedReadsAndWritesHonourOthersLocks) {
  Handle holder = open(), reader = open();
  ASSERT_EQ(lockRegion(holder, 40, 20), rc::ok);
  EXPECT_EQ(readAt(reader, 30, 20), rc::lockViolation);
  EXPECT_EQ(writeAt(reader, 55, 10), rc::lockViolation);
  EXPECT_EQ(readAt(reader, 0, 40), rc::ok);
  EXPECT_EQ(writeAt(reader, 60, 10), rc::ok);
  EXPECT_EQ(readAt(holder, 30, 20), rc::ok);  // its own lock never stops it
  EXPECT_EQ(writeAt(holder, 40, 20), rc::ok);
  (void)closeFile(holder);  // a close in a test's cleanup checks nothing
  (void)closeFile(reader);  // a close in a test's cleanup checks nothing
}

TEST_F(LocksTest, LockPastTheEndDoesNotStopReadingWhatExists) {
  Handle appender = open(), reader = open();
  ASSERT_EQ(lockRegion(appender, 100, 287), rc::ok);
  EXPECT_EQ(readAt(reader, 50, 128), rc::ok);
  EXPECT_EQ(writeAt(reader, 90, 20), rc::lockViolation);
  (void)closeFile(appender);  // a close in a test's cleanup checks nothing
  (void)closeFile(reader);    // a close in a test's cleanup checks nothing
}

TEST_F(LocksTest, PrivateHandlesDoNotCheck) {
  Handle holder = open(), plain = open(privateReplace);
  ASSERT_EQ(lockRegion(holder, 0, 10), rc::ok);
  EXPECT_EQ(writeAt(plain, 0, 5), rc::ok);
  (void)closeFile(holder);  // a close in a test's cleanup checks nothing
  (void)closeFile(plain);   // a close in a test's cleanup checks nothing
}

TEST_F(LocksTest, ReadOnlyHandleCanLock) {
  Handle reader = open(readExisting), writer = open();
  ASSERT_EQ(lockRegion(reader, 0, 10), rc::ok);
  EXPECT_EQ(lockRegion(writer, 5, 10), rc::lockViolation);
  (void)closeFile(reader);  // a close in a test's cleanup checks nothing
  (void)closeFile(writer);  // a close in a test's cleanup checks nothing
}

TEST_F(LocksTest, ChildProcessLockStopsParent) {
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t child = fork();
  if (child == 0) {
    close(done[1]);  // else its end of file never comes
    Handle handle = kNoFile;
    if (openFile("C:\\MSG.DAT", sharedExisting, &handle) != rc::ok ||
        lockRegion(handle, 20, 10) != rc::ok)
      _exit(1);
    char byte = 'x';
    if (write(ready[1], &byte, 1) != 1) _exit(2);
    if (read(done[0], &byte, 1) < 0) _exit(3);  // until the parent is done
    _exit(0);
  }
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  Handle handle = open();
  EXPECT_EQ(lockRegion(handle, 25, 1), rc::lockViolation);
  EXPECT_EQ(readAt(handle, 0, 21), rc::lockViolation);
  EXPECT_EQ(readAt(handle, 0, 20), rc::ok);
  close(done[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(lockRegion(handle, 25, 1), rc::ok);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  for (int fd : {ready[0], ready[1], done[0]}) close(fd);
}

TEST_F(LocksTest, ParentLockStopsChildProcess) {
  Handle handle = open();
  ASSERT_EQ(lockRegion(handle, 0, 10), rc::ok);
  pid_t child = fork();
  if (child == 0) {
    Handle own = kNoFile;
    if (openFile("C:\\MSG.DAT", sharedExisting, &own) != rc::ok) _exit(100);
    _exit(lockRegion(own, 5, 1).code());
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), rc::lockViolation.code());
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

}  // namespace
}  // namespace brv
