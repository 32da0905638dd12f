/*
 * Runs directory searches against a small tree mapped as drive C, built anew for each test. The
 * helper search() walks a pattern from findFirst to the end and returns names with their attribute
 * numbers, so one comparison checks selection, order and attributes together. Further tests cover
 * subdirectory lists, wildcards, sizes, searches in the current directory and the results for
 * failures.
 */
#include "platform/dirsearch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_tree.h"

namespace brv {
namespace {

class DirSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.mapDrive('C', "c");
    tree_.file("c/Area/b.zip", "bb");
    tree_.file("c/Area/A.TXT", "a");
    tree_.file("c/Area/a.txt");  // capitals come first in byte order
    tree_.file("c/Area/README", "readme");
    tree_.file("c/Area/.hidden");
    tree_.file("c/Area/Locked.dat", "locked");
    // Taking away the owner's write permission is what gives this file attribute 1 in the lists
    // below.
    chmod(tree_.path("c/Area/Locked.dat").c_str(), 0444);
    tree_.directory("c/Area/Sub");
    tree_.directory("c/Area/.git");
    // The target is relative to the link's own directory, so it resolves to the b.zip beside it.
    symlink("b.zip", tree_.path("c/Area/link.zip").c_str());
    symlink("nowhere", tree_.path("c/Area/dangling.zip").c_str());
    // Matches "*.zip" by name but is neither file nor directory, so it must appear in no result.
    mkfifo(tree_.path("c/Area/pipe.zip").c_str(), 0644);
  }
  // "name:attributes" of every entry found.
  std::vector<std::string> search(const std::string& pattern, uint16_t mask,
                                  Result* result = nullptr) {
    std::vector<std::string> names;
    DirectorySearch search;
    FoundFile found;
    Result first = findFirst(pattern, mask, &search, &found);
    // Keeps the result of findFirst only: the loop always ends on some failure, which would hide
    // why nothing was found.
    if (result != nullptr) *result = first;
    for (Result r = first; r == rc::ok; r = findNext(&search, &found))
      names.push_back(found.name + ":" + std::to_string(found.attributes));
    findClose(&search);
    return names;
  }
  testing::TestTree tree_;
};

TEST_F(DirSearchTest, EveryNameInByteOrderWithAttributes) {
  using V = std::vector<std::string>;
  // Without special bits in the mask Sub and both dot names are absent, as are the dangling link
  // and the pipe.
  EXPECT_EQ(search("C:\\AREA\\*.*", attr::normal),
            (V{"A.TXT:0", "Locked.dat:1", "README:0", "a.txt:0", "b.zip:0", "link.zip:0"}));
  EXPECT_EQ(
      search("c:\\area\\*", attr::directory),
      (V{"A.TXT:0", "Locked.dat:1", "README:0", "Sub:16", "a.txt:0", "b.zip:0", "link.zip:0"}));
  // .git carries 16 + 2 = 18 and needs both bits. The dot sorts before the letters.
  EXPECT_EQ(search("C:\\Area\\*", attr::hidden | attr::directory),
            (V{".git:18", ".hidden:2", "A.TXT:0", "Locked.dat:1", "README:0", "Sub:16", "a.txt:0",
               "b.zip:0", "link.zip:0"}));
  // With the hidden bit alone .hidden appears, but .git does not, being a directory too.
  EXPECT_EQ(
      search("C:\\Area\\*", attr::hidden),
      (V{".hidden:2", "A.TXT:0", "Locked.dat:1", "README:0", "a.txt:0", "b.zip:0", "link.zip:0"}));
}

// A link is never a subdirectory: one to its own parent would make a walk
// of the tree endless.
TEST_F(DirSearchTest, SubdirectoriesHiddenTooInByteOrderLinksNever) {
  tree_.directory("c/Area/Sub/Deep");
  symlink("Sub", tree_.path("c/Area/ToSub").c_str());
  // Points back to c/Area; a walk that took it for a subdirectory would go round for ever.
  symlink("..", tree_.path("c/Area/Sub/Up").c_str());
  std::vector<std::string> names;
  EXPECT_EQ(findSubdirectories("c:\\area", &names), rc::ok);
  EXPECT_EQ(names, (std::vector<std::string>{".git", "Sub"}));
  EXPECT_EQ(findSubdirectories("c:\\area\\sub", &names), rc::ok);
  // Also shows that names left from the previous call are replaced, not added to.
  EXPECT_EQ(names, (std::vector<std::string>{"Deep"}));
  EXPECT_EQ(findSubdirectories("C:\\Missing", &names), rc::pathNotFound);
  // The failed call has emptied the list that held "Deep".
  EXPECT_TRUE(names.empty());
}

TEST_F(DirSearchTest, PatternsIgnoreCase) {
  using V = std::vector<std::string>;
  EXPECT_EQ(search("C:\\Area\\*.ZIP", 0), (V{"b.zip:0", "link.zip:0"}));
  // "?" stands for exactly one character, so both spellings of a.txt match and no longer name
  // does.
  EXPECT_EQ(search("C:\\Area\\?.txt", 0), (V{"A.TXT:0", "a.txt:0"}));
  EXPECT_EQ(search("C:\\Area\\readme.*", 0), (V{"README:0"}));
  EXPECT_EQ(search("C:\\Area\\LOCKED.DAT", 0), (V{"Locked.dat:1"}));
  // The first star takes "oc", the second "ed", and "?" the "a" of "dat".
  EXPECT_EQ(search("C:\\Area\\l*k*.d?t", 0), (V{"Locked.dat:1"}));
}

TEST_F(DirSearchTest, SizesDatesAndCurrentDirectory) {
  tree_.enter("c/Area");
  DirectorySearch search;
  FoundFile found;
  // No drive and no separator, so the search runs in the directory just entered.
  ASSERT_EQ(findFirst("B.ZIP", 0, &search, &found), rc::ok);
  EXPECT_EQ(found.name, "b.zip");
  EXPECT_EQ(found.size, 2u);
  EXPECT_FALSE(found.link);
  EXPECT_GE(found.written.year, 2024);
  EXPECT_EQ(findNext(&search, &found), rc::noMoreFiles);
  ASSERT_EQ(findFirst("link.zip", 0, &search, &found), rc::ok);
  EXPECT_TRUE(found.link);
  EXPECT_EQ(found.size, 2u) << "the size is the target's";
  // 5 GiB is 5,368,709,120 bytes, more than 32 bits hold, so the size must stop at 4294967295 and
  // not wrap to 1 GiB.
  ASSERT_EQ(truncate("b.zip", 5LL << 30), 0);  // sparse
  ASSERT_EQ(findFirst("b.zip", 0, &search, &found), rc::ok);
  EXPECT_EQ(found.size, 4294967295u);
  findClose(&search);
}

TEST_F(DirSearchTest, NothingFoundAndMissingDirectory) {
  // Starts as ok, so the check below passes only if the search really set it.
  Result result = rc::ok;
  EXPECT_TRUE(search("C:\\Area\\*.arj", 0, &result).empty());
  EXPECT_EQ(result, rc::noMoreFiles);
  search("C:\\Area\\pipe.zip", 0, &result);  // neither file nor directory
  EXPECT_EQ(result, rc::noMoreFiles);
  search("C:\\Nowhere\\*.*", 0, &result);
  EXPECT_EQ(result, rc::pathNotFound);
  // b.zip is a file, and a file used as a directory counts as a missing path.
  search("C:\\Area\\b.zip\\*.*", 0, &result);
  EXPECT_EQ(result, rc::pathNotFound);
  // No drive K is mapped, which is told apart from a missing directory.
  search("K:\\*.*", 0, &result);
  EXPECT_EQ(result, rc::invalidDrive);
}

}  // namespace
}  // namespace brv
