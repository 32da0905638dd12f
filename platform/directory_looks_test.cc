/*
 * Checks looks at directory entries against a real temporary tree. The first test runs a table of
 * names through one open directory, covering links followed and not followed, device names and
 * names that are refused, then checks size and date through a link. The second covers directories
 * that cannot be opened, a look without an open directory, and a path given with a mapped drive
 * letter.
 */
#include "platform/directory_looks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/test_tree.h"

namespace brv {
namespace {

TEST(DirectoryLooks, KindSizeAndDateOfEachEntryByName) {
  testing::TestTree tree;
  tree.file("d/plain", "12345");
  tree.directory("d/sub");
  ASSERT_EQ(mkfifo(tree.path("d/fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink(tree.path("d/plain").c_str(), tree.path("d/to-plain").c_str()), 0);
  ASSERT_EQ(symlink(tree.path("d/sub").c_str(), tree.path("d/to-sub").c_str()), 0);
  // The target is never created, so this link can be told as a link but not followed.
  ASSERT_EQ(symlink(tree.path("d/gone").c_str(), tree.path("d/dangling").c_str()), 0);
  struct timespec times[2] = {{820454400, 0}, {820454400, 0}};  // 01/01/1996 00:00 UTC
  // A fixed modification time gives the date checks at the end a known value.
  ASSERT_EQ(utimensat(AT_FDCWD, tree.path("d/plain").c_str(), times, 0), 0);
  LookedAtDirectory dir;
  ASSERT_EQ(dir.open(tree.path("d")), rc::ok);
  const struct {
    const char* name;
    bool follow;
    Result result;
    FileKind kind;
  } cases[] = {
      {"plain", false, rc::ok, FileKind::regular},
      {"PLAIN", false, rc::ok, FileKind::regular},  // any case, as the translation matches
      {"sub", false, rc::ok, FileKind::directory},
      {"fifo", false, rc::ok, FileKind::other},
      {"to-plain", false, rc::ok, FileKind::link},
      {"to-plain", true, rc::ok, FileKind::regular},
      {"to-sub", true, rc::ok, FileKind::directory},
      {"dangling", false, rc::ok, FileKind::link},
      {"dangling", true, rc::fileNotFound, FileKind::other},
      {"missing", false, rc::fileNotFound, FileKind::other},
      {"NUL", false, rc::ok, FileKind::other},  // the device, never a file here
      {"lpt1.txt", false, rc::fileNotFound, FileKind::other},
      {"sub/x", false, rc::invalidParameter, FileKind::other},
      {"..", false, rc::invalidParameter, FileKind::other},
  };
  // The kind is compared only on success; in the failing rows FileKind::other merely fills the
  // column.
  for (const auto& c : cases) {
    EntryLook found;
    ASSERT_EQ(dir.look(c.name, c.follow, &found), c.result) << c.name;
    if (c.result == rc::ok) {
      EXPECT_EQ(found.kind, c.kind) << c.name;
    }
  }
  EntryLook plain;
  ASSERT_EQ(dir.look("to-plain", true, &plain), rc::ok);
  // The 5 bytes of "12345": the size comes from the target and not from the link, whose own size
  // is the length of the path it holds.
  EXPECT_EQ(plain.size, 5u);
  // The expected date goes through localtime_r as well, so the test holds in any time zone; west
  // of Greenwich this moment still falls in 1995.
  time_t written = 820454400;
  struct tm local {};
  localtime_r(&written, &local);
  EXPECT_EQ(plain.written.year, local.tm_year + 1900);
  EXPECT_EQ(plain.written.day, local.tm_mday);
  EXPECT_EQ(plain.written.hour, local.tm_hour);
}

TEST(DirectoryLooks, DirectoryMissingOrNoDirectory) {
  testing::TestTree tree;
  tree.file("file", "x");
  LookedAtDirectory dir;
  EXPECT_EQ(dir.open(tree.path("missing")), rc::pathNotFound);
  EXPECT_EQ(dir.open(tree.path("file")), rc::accessDenied);
  EntryLook found;
  // Both opens failed, so there is still no handle, and that is reported before the name matters.
  EXPECT_EQ(dir.look("file", false, &found), rc::invalidHandle);
  tree.mapDrive('Q', "q");
  tree.file("q/Area/F.ZIP", "zz");
  // The same object can be opened after failed attempts. The directory on disk is "Area", and the
  // path also ends in a separator.
  ASSERT_EQ(dir.open("Q:\\AREA\\"), rc::ok);  // a host path, any case
  EXPECT_EQ(dir.look("f.zip", false, &found), rc::ok);
  EXPECT_EQ(found.size, 2u);
}

}  // namespace
}  // namespace brv
