// Which packet is read, and what the packet loop shows.
#include <gtest/gtest.h>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

TEST(Packets, WithoutQwkIdThePacketIsNamedAfterTheSerial) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.system.qwkBbsId = "";
  tree.writeSystem();
  tree.writeReplyPacket("96123456", qwkMessageFile("96123456", {QwkMessage()}));
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(tree.messages().size(), 1u);
  EXPECT_FALSE(tree.packetDirHas("96123456.rep"));
}

TEST(Packets, HeaderOnlyPacketWritesNothing) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MY BBS", {}));
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Packets: 1     \r\n\r\n Summary: 0 messages written\r\n"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(tree.messages().empty());
}

TEST(Packets, CountDownOverwritesItself) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {QwkMessage()}));
  RunResult run = tree.runFor(1);
  EXPECT_NE(
      run.output.find("Packets: 3     \r\n1      \r0      \r\r\n Summary: 1 messages written"),
      std::string::npos)
      << run.output;
}

// The host's importer asks for 20 file handles first: a process started
// with fewer still has room for its log, packet, USER.DAT, MSG.DAT and text.
TEST(Packets, FileHandleLimitIsRaisedToTwenty) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {QwkMessage()}));
  RunResult run = tree.runThrough({"/usr/bin/prlimit", "--nofile=6:64"}, 1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(" Summary: 1 messages written"), std::string::npos) << run.output;
  EXPECT_EQ(tree.messages().size(), 1u);
}

}  // namespace
}  // namespace brv::testing
