// REPPOST when its writes fail: a file size limit reached in the middle of
// a MSG.DAT record or of a text file, a pointer file that cannot be made,
// a text directory it may not write. Each failure is reported with its code
// and file; nothing half-written stays; no count includes what is missing.
#include <gtest/gtest.h>

#include "tests/faults/fault_runs.h"
#include "tests/reppost/qwk_packet.h"
#include "tests/reppost/standard_host.h"

namespace brv::test {
namespace {

// `lines` one-character lines: the text file (CR LF per line) comes out half
// as large again as the packet (one 0xE3 per line).
QwkMessage message(uint16_t conference, const std::string& subject, int lines = 1) {
  QwkMessage m;
  m.from = "SYSOP OPERATOR";
  m.conference = conference;
  m.subject = subject;
  m.lines.assign(static_cast<size_t>(lines), "x");
  return m;
}

std::string subjectOf(const MessageRecord& record) {
  std::string subject = record.subject;
  subject.erase(subject.find_last_not_of(' ') + 1);
  return subject;
}

// `count` records of an earlier run, each with its position byte.
std::string earlierRecords(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    MessageRecord r;
    r.positionByte = static_cast<uint8_t>(i);
    r.baseLetter = 'A';
    r.subject = "earlier " + std::to_string(i);
    r.senderName = "SOMEBODY";
    uint8_t raw[MessageRecord::kSize];
    encode(r, raw);
    bytes.append(reinterpret_cast<const char*>(raw), sizeof raw);
  }
  return bytes;
}

int filesIn(const HostTree& tree, const std::string& dir) {
  return shell("exit $(ls -A '" + tree.path(dir) + "' | wc -l)");
}

TEST(ReppostFaults, RecordCutByTheFileSizeLimitIsNotLeftHalfWritten) {
  HostTree tree;
  addStandardHost(&tree);
  tree.writeFile("BRV/SES/MSG.DAT", earlierRecords(10));
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message(0, "one"), message(1, "two")}));
  // Room for a third of the next record only.
  e2e::RunResult run = runReppostLimited(tree, 10 * MessageRecord::kSize + 100, 0);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 112 adding message record to \"C:\\BRV\\SES\\MSG.DAT\""))
      << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: 0 messages written")) << run.output;
  EXPECT_EQ(tree.readFile("BRV/SES/MSG.DAT"), earlierRecords(10));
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
