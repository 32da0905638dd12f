/*
 * Runs the file calls against real files in a scratch tree whose directory c stands for drive C:.
 * The tests name files by host paths, often in another case than on disk, and compare the answers
 * with what Linux paths and system calls show. Tests that alter limits or standard descriptors do
 * so in a forked child, which reports through its exit code, so the test process keeps its own
 * settings.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/file_names.h"
#include "platform/std_handles.h"
#include "platform/test_tree.h"

namespace brv {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  // Runs anew before each test. In the ten digits every byte equals its own offset, so a read
  // shows where it began.
  void SetUp() override {
    tree_.mapDrive('C', "c");
    tree_.file("c/Data/Old.dat", "0123456789");
  }
  // Reads through stdio by Linux path, so the result does not depend on the calls under test. A
  // file that cannot be opened gives "", just as an empty one does.
  std::string contents(const std::string& relative) {
    std::string text;
    FILE* in = fopen(tree_.path(relative).c_str(), "rb");
    // `c` is an int so that a 0xFF byte stays distinct from EOF.
    for (int c; in != nullptr && (c = fgetc(in)) != EOF;) text += char(c);
    if (in != nullptr) fclose(in);
    return text;
  }
  testing::TestTree tree_;
};

TEST_F(FilesTest, OpenActionsByFlag) {
  Handle handle = kNoFile;
  uint16_t action = 0;
  // The disk holds Data/Old.dat, so "existed" also shows that the lookup ignored case instead of
  // creating a second file.
  ASSERT_EQ(openFile("C:\\DATA\\OLD.DAT", sharedCreate, &handle, &action), rc::ok);
  EXPECT_EQ(action, kActionExisted);
  EXPECT_GT(handle, 2);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  ASSERT_EQ(openFile("C:\\Data\\New.dat", sharedCreate, &handle, &action), rc::ok);
  EXPECT_EQ(action, kActionCreated);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  // Flag 0x12 has low nibble 2, so the existing file is replaced and its ten bytes are gone.
  ASSERT_EQ(openFile("C:\\Data\\old.dat", privateReplace, &handle, &action), rc::ok);
  EXPECT_EQ(action, kActionReplaced);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(contents("c/Data/Old.dat"), "");
  // Flag 0x01 has high nibble 0, so a missing file is an error and is not created.
  EXPECT_EQ(openFile("C:\\Data\\Gone.dat", sharedExisting, &handle), rc::fileNotFound);
}

// The device names this machine has no device for open nothing and make
// no file, whatever the open asks for; a Linux device path is a path.
TEST_F(FilesTest, DeviceNamesWithoutADeviceAreNoFile) {
  // Covers a bare device name, one with an ending, mixed case, a trailing space, and both the root
  // and a subdirectory.
  const char* names[] = {"C:\\DATA\\PRN",      "C:\\Data\\lpt1.txt", "C:\\AUX",
                         "C:\\Data\\Com9.Dat", "C:\\Data\\clock$",   "C:\\PRN "};
  for (const char* name : names) {
    // Three of these kinds create a missing file, so a name that slipped past the device test
    // would leave an entry behind.
    for (OpenKind kind : {sharedCreate, privateReplace, privateCreateNew, sharedExisting}) {
      Handle handle = kNoFile;
      EXPECT_EQ(openFile(name, kind, &handle), rc::fileNotFound) << name;
      EXPECT_EQ(handle, kNoFile) << name;
    }
  }
  // The one entry is Old.dat from SetUp.
  std::filesystem::directory_iterator entries(tree_.path("c/Data"));
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
  EXPECT_FALSE(tree_.exists("c/AUX"));
  EXPECT_FALSE(tree_.exists("c/PRN "));
  tree_.file("c/dev/lp0");
  Handle handle = kNoFile;
  ASSERT_EQ(openFile(tree_.path("c/dev/lp0"), sharedCreate, &handle), rc::ok);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  // PRINTER is not itself a device name, so it opens as an ordinary file.
  ASSERT_EQ(openFile("C:\\PRINTER", sharedCreate, &handle), rc::ok);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

TEST_F(FilesTest, ReadWriteSeekAndSize) {
  Handle handle = kNoFile;
  ASSERT_EQ(openFile("C:\\Data\\Old.dat", sharedExisting, &handle), rc::ok);
  char buffer[16] = {};
  uint32_t done = 0;
  uint32_t position = 0;
  ASSERT_EQ(seekFile(handle, 4, 0, &position), rc::ok);
  EXPECT_EQ(position, 4u);
  // Reads offsets 4 to 6 and leaves the position at 7.
  ASSERT_EQ(readFile(handle, buffer, 3, &done), rc::ok);
  EXPECT_EQ(std::string(buffer, done), "456");
  // Two back from the end of 10 bytes is offset 8.
  ASSERT_EQ(seekFile(handle, -2, 2, &position), rc::ok);
  EXPECT_EQ(position, 8u);
  // Overwrites "89" and runs two bytes past the old end, so the size becomes 12 and the position
  // stands at the new end.
  ASSERT_EQ(writeFile(handle, "ABCD", 4, &done), rc::ok);
  EXPECT_EQ(done, 4u);
  ASSERT_EQ(readFile(handle, buffer, sizeof buffer, &done), rc::ok);
  EXPECT_EQ(done, 0u);  // end of file
  uint32_t size = 0;
  ASSERT_EQ(fileSizeOf(handle, &size), rc::ok);
  EXPECT_EQ(size, 12u);
  ASSERT_EQ(setFileSize(handle, 5), rc::ok);
  ASSERT_EQ(flushFile(handle), rc::ok);
  // Would land before the start of the file; the next call fails because origins end at 2.
  EXPECT_EQ(seekFile(handle, -1, 0), rc::invalidParameter);
  EXPECT_EQ(seekFile(handle, 0, 3), rc::invalidParameter);
  ASSERT_EQ(closeFile(handle), rc::ok);
  // The number is still unused because nothing was opened since the first close; a reused number
  // would name another file.
  EXPECT_EQ(closeFile(handle), rc::invalidHandle);
  EXPECT_EQ(contents("c/Data/Old.dat"), "01234");
}

TEST_F(FilesTest, SizesOfFourGigabytesAndMoreReadAsLargest) {
  Handle handle = kNoFile;
  ASSERT_EQ(openFile("C:\\Data\\Old.dat", sharedExisting, &handle), rc::ok);
  // 5 GiB is 5368709120 bytes; cut to 32 bits it would read as 1073741824, a plausible but wrong
  // size. A handle is a plain descriptor, so ftruncate takes it directly.
  ASSERT_EQ(ftruncate(handle, 5LL << 30), 0);  // sparse
  uint32_t size = 0;
  ASSERT_EQ(fileSizeOf(handle, &size), rc::ok);
  EXPECT_EQ(size, 4294967295u);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

TEST_F(FilesTest, FlushIsNothingOnAPipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // fdatasync fails with EINVAL on a pipe, yet flushFile must answer ok.
  EXPECT_EQ(flushFile(ends[1]), rc::ok);
  close(ends[0]);
  close(ends[1]);
}

TEST_F(FilesTest, NoInheritBitSetsCloseOnExec) {
  Handle kept = kNoFile, private_ = kNoFile;
  ASSERT_EQ(openFile("C:\\Data\\Old.dat", readExisting, &kept), rc::ok);
  // Mode 0x40 | 0x80 is the sharing mode of `readExisting` plus the no-inherit bit, so that bit
  // alone accounts for the difference below.
  ASSERT_EQ(openFile("C:\\Data\\Old.dat", 0x01, 0x40 | kNoInherit, &private_), rc::ok);
  EXPECT_EQ(fcntl(kept, F_GETFD) & FD_CLOEXEC, 0);
  EXPECT_NE(fcntl(private_, F_GETFD) & FD_CLOEXEC, 0);
  (void)closeFile(kept);      // a close in a test's cleanup checks nothing
  (void)closeFile(private_);  // a close in a test's cleanup checks nothing
}

TEST_F(FilesTest, RenameNeverReplacesAndCanChangeCase) {
  tree_.file("c/Data/Other.dat", "other");
  // The target differs in case from Other.dat but names the same entry, so it counts as existing.
  EXPECT_EQ(renameFile("C:\\Data\\Old.dat", "C:\\Data\\OTHER.DAT"), rc::fileExists);
  EXPECT_EQ(contents("c/Data/Other.dat"), "other");
  // Here the target matches the source itself, which must not be taken for another file in the
  // way.
  ASSERT_EQ(renameFile("C:\\Data\\old.dat", "C:\\Data\\OLD.DAT"), rc::ok);
  EXPECT_TRUE(tree_.exists("c/Data/OLD.DAT"));
  EXPECT_FALSE(tree_.exists("c/Data/Old.dat"));
  ASSERT_EQ(renameFile("C:\\Data\\old.dat", "C:\\Data\\Moved.dat"), rc::ok);
  EXPECT_EQ(contents("c/Data/Moved.dat"), "0123456789");
  EXPECT_EQ(renameFile("C:\\Data\\Gone.dat", "C:\\Data\\X.dat"), rc::fileNotFound);
  // A missing target directory answers differently from the missing source file above.
  EXPECT_EQ(renameFile("C:\\Data\\Moved.dat", "C:\\NoDir\\X.dat"), rc::pathNotFound);
}

TEST_F(FilesTest, NamesOpenFileTellsItsFileFromOneMadeAgain) {
  Handle open = kNoFile;
  ASSERT_EQ(openFile("C:\\Data\\Old.dat", sharedExisting, &open), rc::ok);
  EXPECT_TRUE(namesOpenFile("C:\\DATA\\OLD.DAT", open));
  // The open handle keeps the deleted file's inode in use, so the file made again below cannot
  // receive the same inode number.
  ASSERT_EQ(deleteFile("C:\\Data\\Old.dat"), rc::ok);
  EXPECT_FALSE(namesOpenFile("C:\\Data\\Old.dat", open));
  tree_.file("c/Data/Old.dat", "made again");
  EXPECT_FALSE(namesOpenFile("C:\\Data\\Old.dat", open));
  (void)closeFile(open);  // a close in a test's cleanup checks nothing
}

TEST_F(FilesTest, MakeAndRemoveDirectories) {
  ASSERT_EQ(makeDirectory("C:\\Data\\Sub"), rc::ok);
  EXPECT_EQ(makeDirectory("C:\\DATA\\sub"), rc::fileExists);
  EXPECT_EQ(makeDirectory("C:\\Missing\\Sub"), rc::pathNotFound);
  EXPECT_EQ(removeDirectory("C:\\Data"), rc::accessDenied);  // not empty
  // A missing directory is "path not found", not "file not found".
  EXPECT_EQ(removeDirectory("C:\\Data\\Nope"), rc::pathNotFound);
  ASSERT_EQ(removeDirectory("C:\\data\\SUB"), rc::ok);
  EXPECT_FALSE(tree_.exists("c/Data/Sub"));
}

TEST_F(FilesTest, WriteBeyondFileSizeLimitIsDiskFull) {
  // The child lowers its hard limit too, which an unprivileged process cannot raise again. It
  // leaves by _exit, which skips destructors and the flushing of stdio buffers copied from the
  // parent.
  pid_t child = fork();
  if (child == 0) {
    ensureStandardHandles();  // also keeps SIGXFSZ from ending us
    struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    Handle handle = kNoFile;
    if (openFile("C:\\Data\\Big.dat", sharedCreate, &handle) != rc::ok) _exit(1);
    static char block[8192];
    uint32_t done = 0;
    // Of 8192 bytes the first 4096 fit under the limit; the call must report that count along with
    // the failure.
    Result result = writeFile(handle, block, sizeof block, &done);
    _exit(result == rc::diskFull && done == 4096 ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code, so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(FilesTest, FileHandleLimitIsRaisedNeverLowered) {
  struct rlimit before;
  getrlimit(RLIMIT_NOFILE, &before);
  // 20 is meant to lie below the current limit, which must then stay as it was.
  ASSERT_EQ(setMaxFileHandles(20), rc::ok);
  struct rlimit after;
  getrlimit(RLIMIT_NOFILE, &after);
  EXPECT_EQ(after.rlim_cur, before.rlim_cur);
  pid_t child = fork();
  if (child == 0) {
    // Only the soft limit drops to 10; the hard limit stays, so raising it to 20 needs no
    // privilege.
    struct rlimit low = {10, before.rlim_max};
    setrlimit(RLIMIT_NOFILE, &low);
    (void)setMaxFileHandles(20);  // the child reports the limit it got, not this code
    getrlimit(RLIMIT_NOFILE, &low);
    _exit(low.rlim_cur == 20 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(FilesTest, NoFileGetsTheNoFileNumber) {
  pid_t child = fork();
  if (child == 0) {
    // Leaves room for descriptors above 999.
    struct rlimit limit = {2048, 2048};
    setrlimit(RLIMIT_NOFILE, &limit);
    while (true) {  // fill every number below 999
      int fd = dup(0);
      if (fd < 0) _exit(2);
      // dup gives the lowest free number, so on reaching 998 all lower ones are taken and the next
      // open would naturally get 999.
      if (fd == kNoFile - 1) break;
    }
    Handle handle = kNoFile;
    Result result = openFile("C:\\Data\\Old.dat", readExisting, &handle);
    // Success needs a handle above 999, since 999 itself would read as "no open file".
    _exit(result == rc::ok && handle > kNoFile ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(FilesTest, StandardHandlesReopenedOnDevNull) {
  pid_t child = fork();
  if (child == 0) {
    // Descriptor 1 stays open, so the gaps on both sides of it must be filled.
    close(0);
    close(2);
    ensureStandardHandles();
    struct stat status, null;
    stat("/dev/null", &null);
    // st_rdev identifies the device itself, so equality shows that descriptors 0 and 2 are the
    // null device.
    bool reopened = fstat(0, &status) == 0 && status.st_rdev == null.st_rdev &&
                    fstat(2, &status) == 0 && status.st_rdev == null.st_rdev;
    Handle handle = kNoFile;
    // Had 0 or 2 stayed free, this open would have received that number.
    bool above = openFile("C:\\Data\\Old.dat", readExisting, &handle) == rc::ok && handle > 2;
    _exit(reopened && above ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace brv
