/*
 * Checks the Linux-path entry calls on real files, links and FIFOs in a scratch tree. The first
 * test shows that queries, opens and removals act on the entry itself; the second follows a file
 * from creation under a unique name through writing and dating to its rename over a link.
 */
#include "platform/linux_entries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_tree.h"

namespace brv {
namespace {

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns one.
EntryKind kindOf(const std::string& path) {
  EntryKind kind = EntryKind::other;
  EXPECT_EQ(queryEntryKind(path, &kind), rc::ok) << path;
  return kind;
}

TEST(LinuxEntries, KindsAreOfTheEntryItselfNeverOfALinkTarget) {
  testing::TestTree tree;
  tree.file("file", "x");
  tree.directory("dir");
  // The relative target is resolved from the link's own directory, so the link leads to the file
  // made above.
  ASSERT_EQ(symlink("file", tree.path("link").c_str()), 0);
  // Nobody opens this FIFO for writing, so an ordinary blocking open for reading would hang the
  // test.
  ASSERT_EQ(mkfifo(tree.path("fifo").c_str(), 0600), 0);
  EXPECT_EQ(kindOf(tree.path("file")), EntryKind::regular);
  EXPECT_EQ(kindOf(tree.path("dir")), EntryKind::directory);
  EXPECT_EQ(kindOf(tree.path("link")), EntryKind::link);
  EXPECT_EQ(kindOf(tree.path("fifo")), EntryKind::other);
  EXPECT_EQ(kindOf(tree.path("none")), EntryKind::missing);

  Handle handle = kNoFile;
  EXPECT_EQ(openRegularFile(tree.path("link"), &handle), rc::accessDenied);
  EXPECT_EQ(openRegularFile(tree.path("fifo"), &handle), rc::accessDenied)
      << "answered at once, never waiting for a writer";
  ASSERT_EQ(openRegularFile(tree.path("file"), &handle), rc::ok);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(removeEntry(tree.path("dir")), rc::accessDenied);
  EXPECT_EQ(removeEntry(tree.path("link")), rc::ok);
  // The link is gone but its target remains.
  EXPECT_EQ(kindOf(tree.path("file")), EntryKind::regular);
}

TEST(LinuxEntries, UniqueFilesAreNewNeverExecutableAndRenamedOverTheEntry) {
  testing::TestTree tree;
  tree.file("target", "host file");
  ASSERT_EQ(symlink("target", tree.path("member").c_str()), 0);
  // Fixes the umask so the expected mode does not depend on the environment: 0666 less 022 is
  // 0644.
  mode_t old = umask(022);
  std::string path;
  Handle handle = kNoFile;
  ASSERT_EQ(createUniqueFile(tree.root(), ".x-", &path, &handle), rc::ok);
  umask(old);
  // rfind with position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(path.rfind(tree.root() + "/.x-", 0), 0u) << path;
  uint32_t done = 0;
  ASSERT_EQ(writeFile(handle, "new", 3, &done), rc::ok);
  // Set after the write, since writing would move the modification time again.
  ASSERT_EQ(setFileTimeOf(handle, 1000000000), rc::ok);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
  EXPECT_EQ(status.st_mtime, 1000000000);
  // `member` is a link to `target`; following it would destroy the text checked below.
  ASSERT_EQ(replaceEntry(path, tree.path("member")), rc::ok);
  EXPECT_EQ(kindOf(tree.path("member")), EntryKind::regular);
  FILE* target = fopen(tree.path("target").c_str(), "r");
  char text[16] = {};
  ASSERT_NE(target, nullptr);
  // "host file" has 9 bytes; reading at most 15 leaves a zero to end the string.
  EXPECT_EQ(fread(text, 1, sizeof text - 1, target), 9u);
  fclose(target);
  EXPECT_STREQ(text, "host file") << "the link was replaced, not written through";
  std::vector<std::string> names;
  ASSERT_EQ(listEntryNames(tree.root(), &names), rc::ok);
  // `target` and `member` remain; a third name would mean the unique file was left behind.
  EXPECT_EQ(names.size(), 2u);
}

}  // namespace
}  // namespace brv
