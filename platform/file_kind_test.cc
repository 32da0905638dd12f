/*
 * Checks how files, directories, FIFOs, links and the NUL device are told apart, on real entries
 * made in a test tree. The first test asks about each entry twice, with links followed and not
 * followed, and then tries missing targets and directories. The others cover NUL and the stricter
 * question whether a name is itself a regular file.
 */
#include "platform/file_kind.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_tree.h"

namespace brv {
namespace {

TEST(FileKind, ToldWithAndWithoutFollowingALink) {
  testing::TestTree tree;
  tree.file("plain", "x");
  tree.directory("dir");
  // Opening a FIFO without a writer would block, so a query that opened its path would hang here.
  ASSERT_EQ(mkfifo(tree.path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink(tree.path("plain").c_str(), tree.path("to-plain").c_str()), 0);
  ASSERT_EQ(symlink(tree.path("fifo").c_str(), tree.path("to-fifo").c_str()), 0);
  // The target is never made. symlink does not check it, so the link exists and leads nowhere.
  ASSERT_EQ(symlink(tree.path("gone").c_str(), tree.path("dangling").c_str()), 0);
  const struct {
    const char* name;
    FileKind followed, itself;
  } cases[] = {
      {"plain", FileKind::regular, FileKind::regular},
      {"PLAIN", FileKind::regular, FileKind::regular},  // any case
      {"dir", FileKind::directory, FileKind::directory},
      {"fifo", FileKind::other, FileKind::other},
      {"to-plain", FileKind::regular, FileKind::link},
      {"to-fifo", FileKind::other, FileKind::link},
  };
  for (const auto& c : cases) {
    FileKind kind = FileKind::regular;
    ASSERT_EQ(queryFileKind(tree.path(c.name), true, &kind), rc::ok) << c.name;
    EXPECT_EQ(kind, c.followed) << c.name;
    ASSERT_EQ(queryFileKind(tree.path(c.name), false, &kind), rc::ok) << c.name;
    EXPECT_EQ(kind, c.itself) << c.name;
  }
  FileKind kind;
  // Following the link fails as for a missing file; the next query succeeds because lstat looks at
  // the link itself.
  EXPECT_EQ(queryFileKind(tree.path("dangling"), true, &kind), rc::fileNotFound);
  EXPECT_EQ(queryFileKind(tree.path("dangling"), false, &kind), rc::ok);
  EXPECT_EQ(kind, FileKind::link);
  EXPECT_EQ(queryFileKind(tree.path("missing"), true, &kind), rc::fileNotFound);
  // Here a directory on the way is missing, not the last name, hence the other result code.
  EXPECT_EQ(queryFileKind(tree.path("missing/x"), true, &kind), rc::pathNotFound);
}

TEST(FileKind, NulIsADeviceNotAFile) {
  // Starts as `regular`, so the check below fails unless the query really stores a kind.
  FileKind kind = FileKind::regular;
  ASSERT_EQ(queryFileKind("C:\\ANY\\NUL", true, &kind), rc::ok);
  EXPECT_EQ(kind, FileKind::other);
}

TEST(FileKind, OnlyARegularFileItselfIsPlain) {
  testing::TestTree tree;
  tree.file("file", "data");
  tree.directory("dir");
  ASSERT_EQ(symlink(tree.path("file").c_str(), tree.path("link").c_str()), 0);
  ASSERT_EQ(mkfifo(tree.path("fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool plain;
  };
  const Case cases[] = {
      {tree.path("file"), true},
      {tree.path("FILE"), true},  // any letter case
      {tree.path("link"), false},
      {tree.path("dir"), false},
      {tree.path("fifo"), false},
      // NUL is the device, whatever the directory.
      {tree.path("missing"), false},
      {tree.path("NUL"), false},
  };
  // A missing path counts as not plain; the function has no separate error to report.
  for (const Case& c : cases) EXPECT_EQ(isPlainRegularFile(c.path), c.plain) << c.path;
}

}  // namespace
}  // namespace brv
