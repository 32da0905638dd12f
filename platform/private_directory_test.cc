/*
 * Creates and removes private directories on the real file system inside a TestTree, and reads the
 * outcome back with stat and access instead of relying on the returned codes alone.
 */
#include "platform/private_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "support/test_tree.h"

namespace brv {
namespace {

TEST(PrivateDirectory, MadeWithOwnerOnlyModeAndNeverOverAnExistingName) {
  testing::TestTree tree;
  std::string dir = tree.root() + "/x";
  // With a umask of 0 nothing trims the mode the call asks for, so a wider request would show up
  // in the stat below.
  mode_t old = umask(0);
  ASSERT_EQ(makePrivateDirectory(dir), rc::ok);
  umask(old);
  struct stat status;
  ASSERT_EQ(stat(dir.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0700u);
  EXPECT_EQ(makePrivateDirectory(dir), rc::fileExists);
  std::string unique;
  ASSERT_EQ(makeUniquePrivateDirectory(tree.root(), "ID7.", &unique), rc::ok);
  EXPECT_EQ(unique.rfind(tree.root() + "/ID7.", 0), 0u) << unique;
}

TEST(PrivateDirectory, RemovedWholeWithoutFollowingItsLinks) {
  testing::TestTree tree;
  std::string outside = tree.root() + "/outside";
  ASSERT_EQ(mkdir(outside.c_str(), 0755), 0);
  std::ofstream(outside + "/keep") << "host file";
  std::string dir = tree.root() + "/private";
  ASSERT_EQ(makePrivateDirectory(dir), rc::ok);
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0700), 0);
  std::ofstream(dir + "/member") << "x";
  // One link sits at the top and one a level down, so the removal must unlink both instead of
  // entering them; outside/keep would be lost otherwise.
  ASSERT_EQ(symlink(outside.c_str(), (dir + "/link").c_str()), 0);
  ASSERT_EQ(symlink(outside.c_str(), (dir + "/sub/deeper").c_str()), 0);
  EXPECT_EQ(removeTree(dir), rc::ok);
  EXPECT_NE(access(dir.c_str(), F_OK), 0);
  EXPECT_EQ(access((outside + "/keep").c_str(), F_OK), 0);
  EXPECT_EQ(removeTree(dir), rc::ok);  // gone already
}

}  // namespace
}  // namespace brv
