// The host's live user records: pointers merged into the node where the
// caller is on line, the whole record written to this node's segment.
#include <gtest/gtest.h>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

std::vector<uint8_t> segmentOf(const UserRecord& user) {
  std::vector<uint8_t> bytes(UserRecord::kSize);
  encode(user, bytes.data());
  return bytes;
}

UserRecord decoded(const std::vector<uint8_t>& bytes) {
  UserRecord user;
  if (bytes.size() >= UserRecord::kSize) decode(bytes.data(), &user);
  return user;
}

class LiveRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    addStandardHost(&tree);
    UserRecord& caller = tree.users[1];
    caller.lastMessagePointers[0] = "A29F1036.600";
    caller.lastMessagePointers[1] = "B30F1036.600";
    caller.lastMessagePointers[2] = "C30F1036.600";
    tree.writeUsers();
    QwkMessage message;
    message.conference = 3;
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message}));
  }

  ReppostTree tree;
};

TEST_F(LiveRecord, PointersMergeIntoTheNodeWhereTheCallerIsOnLine) {
  UserRecord live = tree.users[1];
  live.lastMessagePointers[0] = "A31F1036.600";  // 1 < 9 at position 2: replaced
  live.lastMessagePointers[1] = "B30F1036.601";  // never smaller: kept
  live.lastMessagePointers[2] = "C30F1036.500";  // 5 < 6: replaced
  live.publicMessageCount = 77;
  tree.writeSegment("brvsuser.1", segmentOf(tree.users[3]));  // another user
  tree.writeSegment("brvsuser.2", segmentOf(live));           // no brvsdat.1
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  UserRecord merged = decoded(tree.readSegment("brvsuser.2"));
  EXPECT_EQ(merged.lastMessagePointers[0], "A29F1036.600");
  EXPECT_EQ(merged.lastMessagePointers[1], "B30F1036.601");
  EXPECT_EQ(merged.lastMessagePointers[2], "C30F1036.600");
  EXPECT_EQ(merged.publicMessageCount, 77);  // only the pointers change
  EXPECT_EQ(tree.readSegment("brvsuser.1"), segmentOf(tree.users[3]));
  // Not on line at this node (1): the record goes to USER.DAT.
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 1);
}

// The node data segment names the node's session directory as its own
// record does: with or without a trailing backslash, in any case, under the
// name the remap rules give this node for it.
TEST_F(LiveRecord, NodeOfThisHostIsKnownByItsSessionDirectory) {
  tree.writeFile("BRV/remapdir.1", "D:\\HOST\\SES = C:\\BRV\\SES\r\n");
  const struct {
    const char* sesDir;
    bool merged;
  } kCases[] = {
      {"C:\\BRV\\SES", true},    {"c:\\brv\\ses\\", true},   {"D:\\HOST\\SES\\", true},
      {"C:\\OTHER\\SES", false}, {"C:\\BRV\\SES\\X", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sesDir);
    UserRecord live = tree.users[1];
    live.lastMessagePointers[0] = "A31F1036.600";
    tree.writeSegment("brvsuser.2", segmentOf(live));
    std::vector<uint8_t> nodeData(SystemRecord::kSize, 0);
    std::string sesDir = c.sesDir;
    std::copy(sesDir.begin(), sesDir.end(), nodeData.begin() + 1018);
    tree.writeSegment("brvsdat.1", nodeData);
    QwkMessage message;
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message}));
    RunResult run = tree.runFor(1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(decoded(tree.readSegment("brvsuser.2")).lastMessagePointers[0],
              c.merged ? "A29F1036.600" : "A31F1036.600");
  }
}

TEST_F(LiveRecord, CallerOnLineHereGetsTheWholeRecordLive) {
  tree.writeSegment("brvsuser.1", segmentOf(tree.users[1]));
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(decoded(tree.readSegment("brvsuser.1")).publicMessageCount, 1);
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 0);  // USER.DAT untouched
}

TEST_F(LiveRecord, ShortSegmentCountsAsAbsent) {
  std::vector<uint8_t> bytes = segmentOf(tree.users[1]);
  bytes.resize(100);
  tree.writeSegment("brvsuser.1", bytes);
  ASSERT_EQ(tree.runFor(1).exitCode, 0);
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 1);
  EXPECT_EQ(tree.readSegment("brvsuser.1"), bytes);
}

}  // namespace
}  // namespace brv::testing
