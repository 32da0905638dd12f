#include "platform/file_kind.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/test_tree.h"

namespace brv {
namespace {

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
      {tree.path("file"), true},  {tree.path("FILE"), true},  // any letter case
      {tree.path("link"), false}, {tree.path("dir"), false},
      {tree.path("fifo"), false}, {tree.path("missing"), false},
      {tree.path("NUL"), false},  // the device, whatever the directory
  };
  for (const Case& c : cases) EXPECT_EQ(isPlainRegularFile(c.path), c.plain) << c.path;
}

}  // namespace
}  // namespace brv
