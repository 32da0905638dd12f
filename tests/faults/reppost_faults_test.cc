// REPPOST when its writes fail: a file size limit reached in the middle of
// a MSG.DAT record or of a text file, a pointer file that cannot be made,
// a text directory it may not write. Each failure is reported with its code
// and file; nothing half-written stays; no count includes what is missing.
#include <gtest/gtest.h>

#include "tests/faults/earlier_records.h"
#include "tests/faults/fault_messages.h"
#include "tests/faults/fault_runs.h"
#include "tests/reppost/standard_host.h"

namespace brv::test {
namespace {

TEST(ReppostFaults, RecordCutByTheFileSizeLimitIsNotLeftHalfWritten) {
  HostTree tree;
  addStandardHost(&tree);
  tree.writeFile("BRV/SES/MSG.DAT", earlierMessages(10));
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message(0, "one"), message(1, "two")}));
  // Room for a third of the next record only.
  e2e::RunResult run = runReppostLimited(tree, 10 * MessageRecord::kSize + 100, 0);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 112 adding message record to \"C:\\BRV\\SES\\MSG.DAT\""))
      << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 0 messages written")) << run.output;
  EXPECT_EQ(tree.readFile("BRV/SES/MSG.DAT"), earlierMessages(10));
  EXPECT_EQ(filesIn(tree, "BRV/TXT/A") + filesIn(tree, "BRV/TXT/B"), 0);
  EXPECT_EQ(tree.readUser(0).publicMessageCount, 0);
}

TEST(ReppostFaults, TextFileCutByTheLimitIsRemovedAndTheRunGoesOn) {
  HostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message(0, "long", 1500),
                                                          message(1, "short")}));
  e2e::RunResult run = runReppostLimited(tree, 4000, 0);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 112 saving message \"C:\\BRV\\TXT\\A\\")) << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 1 messages written")) << run.output;
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(subjectOf(records[0]), "short");
  EXPECT_EQ(filesIn(tree, "BRV/TXT/A"), 0);
  EXPECT_EQ(filesIn(tree, "BRV/TXT/B"), 1);
  EXPECT_EQ(tree.readUser(0).publicMessageCount, 1);
}

TEST(ReppostFaults, PointerFileBeyondTheLimitIsReportedAndNotLeftBehind) {
  HostTree tree;
  addStandardHost(&tree);
  QwkMessage m = message(26, "group one");  // group 1, base A
  m.from = "JOHN Q PUBLIC";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
  e2e::RunResult run = runReppostLimited(tree, 20000, 1);  // 66300 bytes do not fit
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "<< Error 112 writing to MsgPtr File \"C:\\BRV\\PKT\\mp1.ptr\" >>"))
      << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 1 messages written")) << run.output;
  EXPECT_EQ(tree.messages("MSG1/MSG.DAT").size(), 1u);
  EXPECT_FALSE(tree.packetDirHas("mp1.ptr"));
}

TEST(ReppostFaults, TextDirectoryThatMayNotBeWrittenRefusesItsMessagesOnly) {
  HostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message(0, "to A"), message(1, "to B")}));
  RunResult run = tree.runUnprivileged({tree.systemArgument(), "0"}, {"BRV/TXT/A"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 5 saving message \"C:\\BRV\\TXT\\A\\")) << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 1 messages written")) << run.output;
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(subjectOf(records[0]), "to B");
  EXPECT_EQ(tree.readUser(0).publicMessageCount, 1);
}

}  // namespace
}  // namespace brv::test
