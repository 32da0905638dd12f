/*
 * Checks segment naming, mapping and the refusal of unusable files, with BRV_SHAREMEM pointing
 * into a TestTree so that no test opens anything in the real /dev/shm.
 */
#include "platform/segment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include "support/test_tree.h"

namespace brv {
namespace {

class SegmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.directory("shm");
    setenv("BRV_SHAREMEM", tree_.path("shm").c_str(), 1);
  }
  // The environment belongs to the whole process, so the variable must not outlast the test that
  // set it.
  void TearDown() override { unsetenv("BRV_SHAREMEM"); }
  testing::TestTree tree_;
};

TEST_F(SegmentTest, PathFromNameWithOrWithoutPrefix) {
  EXPECT_EQ(sharedSegmentPath("\\SHAREMEM\\brvsuser.1"), tree_.path("shm/brvsuser.1"));
  EXPECT_EQ(sharedSegmentPath("\\sharemem\\brvsdat.2"), tree_.path("shm/brvsdat.2"));
  EXPECT_EQ(sharedSegmentPath("brvsuser.3"), tree_.path("shm/brvsuser.3"));
  unsetenv("BRV_SHAREMEM");
  EXPECT_EQ(sharedSegmentPath("\\SHAREMEM\\x"), "/dev/shm/x");
}

TEST_F(SegmentTest, MappedSharedAndWrittenThrough) {
  tree_.file("shm/brvsuser.1", std::string(64, 'u'));
  SharedSegment segment;
  // The file is named in lower case and asked for in upper, so this also covers the lookup in any
  // case; its 64 bytes just meet the needed 64.
  ASSERT_EQ(openSharedSegment("\\SHAREMEM\\BRVSUSER.1", 64, &segment), rc::ok);
  ASSERT_EQ(segment.size, 64u);
  EXPECT_EQ(segment.data[0], 'u');
  std::memcpy(segment.data, "LIVE", 4);
  closeSharedSegment(&segment);
  EXPECT_EQ(segment.data, nullptr);
  // Reads the file itself after the unmapping: with a private mapping it would still begin with
  // "uuuu".
  FILE* in = fopen(tree_.path("shm/brvsuser.1").c_str(), "rb");
  char head[4] = {};
  ASSERT_EQ(fread(head, 1, 4, in), 4u);
  fclose(in);
  EXPECT_EQ(std::string(head, 4), "LIVE");
}

TEST_F(SegmentTest, MissingOrTooSmallIsAbsent) {
  SharedSegment segment;
  EXPECT_EQ(openSharedSegment("\\SHAREMEM\\brvsuser.9", 10, &segment), rc::fileNotFound);
  tree_.file("shm/brvsuser.2", std::string(10, 'u'));
  EXPECT_EQ(openSharedSegment("\\SHAREMEM\\brvsuser.2", 11, &segment), rc::fileNotFound);
  EXPECT_EQ(segment.data, nullptr);
  tree_.file("shm/empty");
  // Any length satisfies a needed size of 0, yet an empty file still counts as absent.
  EXPECT_EQ(openSharedSegment("empty", 0, &segment), rc::fileNotFound);
}

}  // namespace
}  // namespace brv
