// REPPOST when a read fails or a segment cannot be mapped (a fault library
// preloaded into the run): what could not be read is never taken as empty.
// A name index not read leaves the message unstored for the kept packet, a
// pointer block not read is not written back over the caller's pointers, a
// live segment not mapped at the start keeps packet and log with USER.DAT
// untouched, and one that fails only at the end keeps the log.
#include <gtest/gtest.h>

#include "tests/faults/failing_calls.h"
#include "tests/faults/fault_runs.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

QwkMessage to(const std::string& recipient, const std::string& subject, int base = 0) {
  return qwkMessage("SYSOP OPERATOR", recipient, subject, base);
}

std::vector<uint8_t> segmentOf(const UserRecord& user) {
  std::vector<uint8_t> bytes(UserRecord::kSize);
  encode(user, bytes.data());
  return bytes;
}

TEST(ReppostFailedReads, ANameIndexNotReadKeepsTheMessageForTheKeptPacket) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket(
      "MYBBS", qwkMessageFile("MYBBS", {to("JOHN Q PUBLIC", "by name"), to("ALL", "to all", 1)}));
  const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
  RunResult run = runReppostFailing(tree, 0, {"BRV_TEST_FAIL_READS=/user_p.key"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 31 reading keyfile \"C:\\BRV\\SES\\user_P.key\"\r\n"))
      << run.output;
  // Never taken for a name no local user has: no outside mail was made.
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 1u) << run.output;
  EXPECT_EQ(records[0].recipientId, -1);
  EXPECT_TRUE(contains(run.output, "1 messages could not be stored; the packet is kept as"))
      << run.output;
  EXPECT_EQ(tree.readFile("BRV/PKT/ID0.REP"), uploaded);
  EXPECT_TRUE(contains(tree.readFile("BRV/PKT/ID0.LOG"), "Error 31 reading keyfile"));
  // Once the index reads again the kept packet stores the missing one.
  ASSERT_EQ(shell("mv " + tree.path("BRV/PKT/ID0.REP") + " " + tree.path("BRV/PKT/MYBBS.rep")), 0);
  RunResult again = tree.runFor(0);
  EXPECT_EQ(again.exitCode, 0) << again.output;
  records = tree.messages();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].recipientId, 1);
}

// A map read only in part would send the messages to the default base.
TEST(ReppostFailedReads, AConferenceMapNotReadStopsBeforeAnyMessage) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeFile("BRV/SES/QWK.MAP", "BBSID: MYBBS\r\n5=1:C\r\n");
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {to("ALL", "mapped", 5)}));
  const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
  RunResult run = runReppostFailing(tree, 0, {"BRV_TEST_FAIL_READS=/QWK.MAP"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 31 reading map file \"C:\\BRV\\SES\\QWK.MAP\"\r\n"))
      << run.output;
  EXPECT_TRUE(contains(run.output, "Error - nothing stored; the packet is kept as")) << run.output;
  EXPECT_TRUE(tree.messages().empty());
  EXPECT_EQ(tree.readFile("BRV/PKT/ID0.REP"), uploaded);
}

TEST(ReppostFailedReads, APointerBlockNotReadIsNotWrittenBackAsZeros) {
  ReppostTree tree;
  addStandardHost(&tree);
  // Left in pkt_dir by an earlier run: the caller's real pointers.
  const std::string pointers(66300, '7');
  tree.writeFile("BRV/PKT/mp1.ptr", pointers);
  QwkMessage m = to("ALL", "group one", 26);
  m.from = "JOHN Q PUBLIC";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
  RunResult run = runReppostFailing(tree, 1, {"BRV_TEST_FAIL_READS=/mp1.ptr"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(
      contains(run.output, "<< Error 31 reading MsgPtr File \"C:\\BRV\\PKT\\mp1.ptr\" >>\r\n"))
      << run.output;
  EXPECT_TRUE(contains(run.output,
                       "Error - every message is stored, but not all of the caller's"
                       " data was written back; the run log is kept as"
                       " \"C:\\BRV\\PKT\\ID1.LOG\"\r\n"))
      << run.output;
  EXPECT_EQ(tree.messages("MSG1/MSG.DAT").size(), 1u);
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));  // every message is stored
  ASSERT_EQ(shell("unzip -p " + tree.path("BRV/PTR/dp1.zip") + " mp1.ptr > " + tree.root() +
                  "/packed.ptr"),
            0);
  EXPECT_TRUE(testing::readWholeFile(tree.root() + "/packed.ptr") == pointers);
}

TEST(ReppostFailedReads, ALiveSegmentThatMapsNothingStopsBeforeAnyMessage) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeSegment("brvsuser.1", segmentOf(tree.users[1]));  // on line here
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {to("ALL", "one")}));
  const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
  const std::string users = tree.readFile("BRV/SES/USER.DAT");
  RunResult run = runReppostFailing(tree, 1, {"BRV_TEST_FAIL_MMAP=/brvsuser.1"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 31 mapping live segment \"\\sharemem\\brvsuser.1\"\r\n"))
      << run.output;
  EXPECT_TRUE(contains(run.output, "Error - nothing stored; the packet is kept as")) << run.output;
  EXPECT_TRUE(tree.messages().empty());
  EXPECT_EQ(tree.readFile("BRV/SES/USER.DAT"), users);
  EXPECT_EQ(tree.readSegment("brvsuser.1"), segmentOf(tree.users[1]));
  EXPECT_EQ(tree.readFile("BRV/PKT/ID1.REP"), uploaded);
  EXPECT_TRUE(tree.packetDirHas("ID1.LOG"));
}

// Mapped at the start, the node's segment fails when the pointers are
// handed over at the end: the messages stay stored, the log says why.
TEST(ReppostFailedReads, ALiveSegmentThatFailsAtTheEndKeepsTheLog) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeSegment("brvsuser.1", segmentOf(tree.users[1]));
  QwkMessage m = to("ALL", "one");
  m.from = "JOHN Q PUBLIC";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
  RunResult run =
      runReppostFailing(tree, 1, {"BRV_TEST_FAIL_MMAP=/brvsuser.1", "BRV_TEST_FAIL_MMAP_FROM=2"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 31 mapping live segment \"\\sharemem\\brvsuser.1\"\r\n"))
      << run.output;
  EXPECT_EQ(tree.messages().size(), 1u);
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
  EXPECT_TRUE(contains(tree.readFile("BRV/PKT/ID1.LOG"), "Error 31 mapping live segment"));
}

}  // namespace
}  // namespace brv::testing
