// REPPOST when its writes fail: a file size limit reached in the middle of
// a MSG.DAT record or of a text file, a pointer file that cannot be made,
// a text directory it may not write, a sysop flag it cannot make. Each failure is reported with its
// code and file; nothing half-written stays; no count includes what is missing; a packet with a
// message that could not be stored is kept (exit code 1).
#include <gtest/gtest.h>

#include "tests/faults/earlier_records.h"
#include "tests/faults/fault_messages.h"
#include "tests/faults/fault_runs.h"
#include "tests/reppost/standard_host.h"

namespace brv::test {
namespace {

TEST(ReppostFaults, RecordCutByTheFileSizeLimitIsNotLeftHalfWritten) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeFile("BRV/SES/MSG.DAT", earlierMessages(10));
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message(0, "one"), message(1, "two")}));
  // Room for a third of the next record only.
  e2e::RunResult run = runReppostLimited(tree, 10 * MessageRecord::kSize + 100, 0);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(tree.packetDirHas("ID0.REP"));
  EXPECT_TRUE(contains(run.output, "Error 112 adding message record to \"C:\\BRV\\SES\\MSG.DAT\""))
      << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 0 messages written")) << run.output;
  EXPECT_EQ(tree.readFile("BRV/SES/MSG.DAT"), earlierMessages(10));
  EXPECT_EQ(filesIn(tree, "BRV/TXT/A") + filesIn(tree, "BRV/TXT/B"), 0);
  EXPECT_EQ(tree.readUser(0).publicMessageCount, 0);
}

TEST(ReppostFaults, TextFileCutByTheLimitIsRemovedAndTheRunGoesOn) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS",
                        qwkMessageFile("MYBBS", {message(0, "long", 1500), message(1, "short")}));
  e2e::RunResult run = runReppostLimited(tree, 4000, 0);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(tree.packetDirHas("ID0.REP"));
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
  ReppostTree tree;
  addStandardHost(&tree);
  QwkMessage m = message(26, "group one");  // group 1, base A
  m.from = "JOHN Q PUBLIC";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
  e2e::RunResult run = runReppostLimited(tree, 20000, 1);  // 66300 bytes do not fit
  // Every message is stored; the pointers are not: the log stays to say so.
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(tree.readFile("BRV/PKT/ID1.LOG"), "<< Error 112 writing to MsgPtr File"));
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
  EXPECT_TRUE(
      contains(run.output, "<< Error 112 writing to MsgPtr File \"C:\\BRV\\PKT\\mp1.ptr\" >>"))
      << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 1 messages written")) << run.output;
  EXPECT_EQ(tree.messages("MSG1/MSG.DAT").size(), 1u);
  EXPECT_FALSE(tree.packetDirHas("mp1.ptr"));
}

TEST(ReppostFaults, PointerBlockBeyondTheLimitIsReported) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.addGroup(100);
  tree.writeMsgBase();
  tree.writeFile("BRV/PKT/mp1.ptr", std::string(66300, '0'));  // left by an earlier run
  QwkMessage m = message(100 * 26, "group 100");
  m.from = "JOHN Q PUBLIC";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
  // Group 100's block lies at 25740.
  e2e::RunResult run = runReppostLimited(tree, 20000, 1);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output,
                       "Error - every message is stored, but not all of the caller's"
                       " data was written back; the run log is kept as"
                       " \"C:\\BRV\\PKT\\ID1.LOG\""))
      << run.output;
  EXPECT_TRUE(
      contains(run.output, "<< Error 112 writing to MsgPtr File \"C:\\BRV\\PKT\\mp1.ptr\" >>"))
      << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 1 messages written")) << run.output;
  EXPECT_EQ(tree.messages("MSG100/MSG.DAT").size(), 1u);
}

// The QWK packet's MESSAGES.DAT does not fit under the limit: the
// conversion failed, so the QWK packet must stay for another try.
TEST(ReppostFaults, QwkPacketCutWhileConvertingIsKept) {
  ReppostTree tree;
  addStandardHost(&tree);
  std::vector<QwkMessage> messages;
  for (int i = 0; i < 30; ++i) messages.push_back(message(0, "q" + std::to_string(i), 200));
  std::string work = tree.root() + "/qwkwork";
  shell("mkdir -p '" + work + "'");
  tree.writeFile("../qwkwork/MESSAGES.DAT", qwkMessageFile("Other BBS", messages));
  shell("cd '" + work + "' && zip -q '" + tree.path("BRV/PKT/MyPack.QWK") + "' MESSAGES.DAT");
  e2e::RunResult run = runLimited(6000, "reppost", {tree.systemArgument(), "0", "MyPack.QWK"},
                                  tree.root(), hostEnvironment(tree));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "\"mypack.QWK\" could not be converted")) << run.output;
  EXPECT_TRUE(tree.packetDirHas("MyPack.QWK")) << run.output;
}

// The reply packet's message file is cut at 4096 bytes, a whole number of
// blocks: the archiver leaves no cut file that could pass for the packet,
// and the packet is kept under the caller's name for another try, where
// the caller's next upload cannot replace it (exit code 1).
TEST(ReppostFaults, ReplyPacketCutWhileExtractingIsKept) {
  ReppostTree tree;
  addStandardHost(&tree);
  std::vector<QwkMessage> messages;
  for (int i = 0; i < 10; ++i) messages.push_back(message(0, "r" + std::to_string(i), 300));
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages));
  const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
  e2e::RunResult run = runReppostLimited(tree, 4096, 0);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "cannot extract MYBBS.MSG: cannot write (error 112)"))
      << run.output;
  EXPECT_TRUE(contains(run.output, "Error 50 extracting \"MYBBS.rep\"\r\n")) << run.output;
  EXPECT_TRUE(tree.messages().empty()) << run.output;
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
  EXPECT_EQ(tree.readFile("BRV/PKT/ID0.REP"), uploaded);
  EXPECT_TRUE(contains(tree.readFile("BRV/PKT/ID0.LOG"), "Error 50 extracting"));
  EXPECT_FALSE(tree.packetDirHas("MYBBS.MSG"));
}

TEST(ReppostFaults, TextDirectoryThatMayNotBeWrittenRefusesItsMessagesOnly) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message(0, "to A"), message(1, "to B")}));
  RunResult run = tree.runUnprivileged({tree.systemArgument(), "0"}, {"BRV/TXT/A"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(tree.packetDirHas("ID0.REP"));
  EXPECT_TRUE(contains(run.output, "Error 5 saving message \"C:\\BRV\\TXT\\A\\")) << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 1 messages written")) << run.output;
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(subjectOf(records[0]), "to B");
  EXPECT_EQ(tree.readUser(0).publicMessageCount, 1);
}

TEST(ReppostFaults, SysopFlagThatCannotBeMadeIsReportedAndTheMessageKept) {
  ReppostTree tree;
  addStandardHost(&tree);
  shell("mkdir '" + tree.path("BRV/SES/mail2sys.flg") + "'");  // stops root too
  QwkMessage m = message(0, "to the sysop");
  m.to = "SYSOP";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
  RunResult run = tree.runFor(0);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 5 creating \"C:\\BRV\\SES\\mail2sys.flg\"\r\n"))
      << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 1 messages written")) << run.output;
  EXPECT_EQ(tree.messages().size(), 1u);
}

TEST(ReppostFaults, CallerRecordCutByTheLimitKeepsItsOldBytes) {
  ReppostTree tree;
  addStandardHost(&tree);
  QwkMessage m = message(0, "one");
  m.from = "JOHN Q PUBLIC";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
  std::string users = tree.readFile("BRV/SES/USER.DAT");
  // Caller 1's record runs from 1484 to 2968: the limit cuts it right after
  // the public message count (record offset 1428), which the run raised.
  e2e::RunResult run = runReppostLimited(tree, UserRecord::kSize + 1430, 1);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(tree.readFile("BRV/PKT/ID1.LOG"), "Error 112 updating")) << run.output;
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
  EXPECT_TRUE(contains(run.output, "Error 112 updating \"C:\\BRV\\SES\\USER.DAT\"\r\n"))
      << run.output;
  EXPECT_EQ(tree.messages().size(), 1u);
  EXPECT_EQ(tree.readFile("BRV/SES/USER.DAT"), users);
}

// The pack script is written before the pointer file; the long directories
// make it larger than everything else the run writes before it.
TEST(ReppostFaults, PackScriptCutByTheLimitIsRemoved) {
  ReppostTree tree;
  const std::string longName = "A_DIRECTORY_NAME_LONG_ENOUGH_FOR_THE_SCRIPT_TO_GROW_LARGE";
  tree.system.pkt_dir() = "C:\\P" + longName + "1";
  tree.system.ptr_dir() = "C:\\R" + longName + "2";
  tree.system.pgm_dir() = "C:\\G" + longName + "3";
  tree.system.arc_dir() = "C:\\A" + longName + "4";
  for (const char* dir : {"P1", "R2", "G3", "A4"}) {
    shell("mkdir -p '" + tree.path(dir[0] + longName + dir[1]) + "'");
  }
  addStandardHost(&tree);
  QwkMessage m = message(26, "group one");
  m.from = "JOHN Q PUBLIC";
  tree.writeFile("work/MYBBS.MSG", qwkMessageFile("MYBBS", {m}));
  shell("cd '" + tree.path("work") + "' && zip -q -m '" + tree.path("P" + longName + "1") +
        "/MYBBS.rep' MYBBS.MSG");
  e2e::RunResult run = runReppostLimited(tree, 400, 1);
  EXPECT_EQ(run.exitCode, 1) << run.output;  // nor could the pointers or the record be written
  std::string script = "C:\\P" + longName + "1\\postfini.cmd";
  EXPECT_TRUE(contains(run.output, "<< Error 112 writing \"" + script + "\" >>\r\n")) << run.output;
  EXPECT_NE(shell("test -e '" + tree.path("P" + longName + "1") + "/postfini.cmd'"), 0);
}

}  // namespace
}  // namespace brv::test
