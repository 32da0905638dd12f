/*
 * Checks the errno translation twice: row by row through resultFromErrno, then through file calls
 * on a TestTree with only drive C mapped, where the error arises from a real cause.
 */
#include "platform/result.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/file_names.h"
#include "platform/files.h"
#include "support/test_tree.h"

namespace brv {
namespace {

TEST(ResultTest, ErrnoTable) {
  // EIO and EXDEV have no case of their own and reach the default, 31. ENOENT is left out because
  // its code depends on the second argument; it is checked after the loop.
  const struct {
    int err;
    Result expected;
  } cases[] = {
      {0, rc::ok},
      {ENOTDIR, rc::pathNotFound},
      {EMFILE, rc::tooManyOpenFiles},
      {ENFILE, rc::tooManyOpenFiles},
      {EACCES, rc::accessDenied},
      {EPERM, rc::accessDenied},
      {EROFS, rc::accessDenied},
      {EISDIR, rc::accessDenied},
      {EBADF, rc::invalidHandle},
      {ENOMEM, rc::notEnoughMemory},
      {EEXIST, rc::fileExists},
      {EINVAL, rc::invalidParameter},
      {ENOSPC, rc::diskFull},
      {EDQUOT, rc::diskFull},
      {EFBIG, rc::diskFull},
      {ENAMETOOLONG, rc::nameTooLong},
      {EIO, rc::generalFailure},
      {EXDEV, rc::generalFailure},
  };
  for (const auto& c : cases) EXPECT_EQ(resultFromErrno(c.err), c.expected) << c.err;
  EXPECT_EQ(resultFromErrno(ENOENT), rc::fileNotFound);
  EXPECT_EQ(resultFromErrno(ENOENT, false), rc::pathNotFound);
}

// The codes real calls give, from causes that stop root too.
TEST(ResultTest, CodesFromRealCalls) {
  testing::TestTree tree;
  tree.mapDrive('C', "c");
  tree.file("c/Dir/File.dat", "x");
  Handle handle = kNoFile;
  EXPECT_EQ(openFile("C:\\Dir", readExisting, &handle), rc::accessDenied);
  EXPECT_EQ(openFile("C:\\Dir", sharedExisting, &handle), rc::accessDenied);
  EXPECT_EQ(openFile("C:\\Dir\\Missing.dat", readExisting, &handle), rc::fileNotFound);
  // Missing.dat above lacks only its last component and gives 2; here the folder is missing, which
  // gives 3, for sharedCreate as well. A file used as a folder gives 3 too.
  EXPECT_EQ(openFile("C:\\NoDir\\File.dat", readExisting, &handle), rc::pathNotFound);
  EXPECT_EQ(openFile("C:\\NoDir\\File.dat", sharedCreate, &handle), rc::pathNotFound);
  EXPECT_EQ(openFile("C:\\Dir\\File.dat\\x", readExisting, &handle), rc::pathNotFound);
  // FILE.DAT differs from File.dat only in case, yet it counts as existing, so the new file is
  // refused with 80.
  EXPECT_EQ(openFile("C:\\Dir\\FILE.DAT", privateCreateNew, &handle), rc::fileExists);
  EXPECT_EQ(openFile("X:\\Dir\\File.dat", readExisting, &handle), rc::invalidDrive);
  EXPECT_EQ(openFile("C:\\Dir\\File.dat", 0x00, 0x40, &handle), rc::invalidParameter);
  EXPECT_EQ(openFile("C:\\Dir\\File.dat", 0x01, 0x43, &handle), rc::invalidParameter);
  EXPECT_EQ(deleteFile("C:\\Dir"), rc::accessDenied);
  EXPECT_EQ(deleteFile("C:\\Dir\\Gone"), rc::fileNotFound);
  // No call in this test has opened 12345, so closing it and reading from it must both answer 6.
  EXPECT_EQ(closeFile(12345), rc::invalidHandle);
  uint32_t done = 0;
  char byte;
  EXPECT_EQ(readFile(12345, &byte, 1, &done), rc::invalidHandle);
}

}  // namespace
}  // namespace brv
