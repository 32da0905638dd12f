// Callers with user IDs of 128 and more: the user number byte is read
// unsigned and compared modulo 256; names and positions use the ID itself.
#include <gtest/gtest.h>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

class WideIds : public ::testing::Test {
 protected:
  void SetUp() override {
    addStandardHost(&tree);
    tree.addUser(200, "HIGH", "", "BYTE", 'U');
    tree.addUser(300, "WIDE", "", "NUMBER", 'U');
    tree.addUser(44, "FORTY", "", "FOUR", 'U');  // shares the byte of 300
    tree.writeUsers();
  }
  ReppostTree tree;
};

TEST_F(WideIds, CallersAbove127AreServed) {
  for (uint32_t id : {200u, 300u}) {
    SCOPED_TRACE(id);
    QwkMessage m;
    m.from = "/" + std::to_string(id);
    m.conference = 26;  // group 1
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
    RunResult run = tree.runFor(id);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(tree.readUser(id).publicMessageCount, 1);
    EXPECT_TRUE(tree.exists("BRV/PTR/dp" + std::to_string(id) + ".zip"));
  }
  EXPECT_EQ(tree.readUser(44).publicMessageCount, 0);
  EXPECT_EQ(tree.messages("MSG1/MSG.DAT").size(), 2u);
}

// Users 44 and 300 share a byte either way round: the one on line keeps
// his live record when the other one's packet is imported.
TEST_F(WideIds, LiveRecordOfAnotherUserWithTheSameByteIsLeftAlone) {
  const uint32_t kCases[][2] = {{300, 44}, {44, 300}};  // caller, user on line
  for (const auto& [caller, onLine] : kCases) {
    SCOPED_TRACE(caller);
    std::vector<uint8_t> live(UserRecord::kSize);
    encode(tree.users[onLine], live.data());
    tree.writeSegment("brvsuser.1", live);
    QwkMessage m;
    m.from = "/" + std::to_string(caller);
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
    RunResult run = tree.runFor(caller);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(tree.readSegment("brvsuser.1"), live);
    EXPECT_EQ(tree.readUser(caller).publicMessageCount, 1);
  }
}

TEST_F(WideIds, ByteThatDoesNotMatchFailsTheOwnershipCheck) {
  tree.users[300].userNumber = 45;
  tree.writeUsers();
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {QwkMessage()}));
  RunResult run = tree.runFor(300);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("IDnum MisMatch (QWK=/300, USER.DAT=/45)"), std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace brv::testing
