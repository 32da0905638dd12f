// REPPOST when the close of a file it wrote fails (a network volume that
// could not write back; the fault library preloaded into the run): the
// close counts as the write it stands for, said with the write's message,
// and what it leaves unsure is never counted done; a record that may stand
// keeps its text, and the kept packet's next run finds it a duplicate. A
// file only locked says nothing at its close.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "tests/faults/failing_calls.h"
#include "tests/faults/fault_runs.h"
#include "tests/reppost/last_block_lock.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

RunResult runFailingClose(const ReppostTree& tree, uint32_t caller, const std::string& file) {
  return runReppostFailing(tree, caller, {"BRV_TEST_FAIL_CLOSE=" + file});
}

QwkMessage from(const std::string& recipient, const std::string& subject, int conference) {
  return qwkMessage("JOHN Q PUBLIC", recipient, subject, conference);
}

size_t filesIn(const std::string& directory) {
  size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    (void)entry;
    ++count;
  }
  return count;
}

constexpr const char kDataNotWrittenBack[] =
    "Error - every message is stored, but not all of the caller's data was written back;"
    " the run log is kept as \"C:\\BRV\\PKT\\ID1.LOG\"\r\n";
constexpr const char kPacketKept[] =
    "Error - 1 messages could not be stored; the packet is kept as \"C:\\BRV\\PKT\\ID1.REP\"";

// Caller 1 (a U caller, whose group pointers this program keeps) posts to
// the sysop in group 0 (raising his flag) and to all in group 1.
TEST(ReppostFailedCloses, AFailedCloseOfAWrittenFileCountsAsItsWriteFailed) {
  struct Case {
    const char* file;  // the end of the path whose close fails
    int exitCode;
    std::vector<std::string> said;
    size_t storedInGroup1;  // records in C:\MSG1\MSG.DAT afterwards
    bool packetKept;
  };
  const Case cases[] = {
      {"/USER.DAT",
       1,
       {"Error 31 updating \"C:\\BRV\\SES\\USER.DAT\"\r\n", kDataNotWrittenBack},
       1,
       false},
      {"/mp1.ptr",
       1,
       {"<< Error 31 writing to MsgPtr File \"C:\\BRV\\PKT\\mp1.ptr\" >>\r\n", kDataNotWrittenBack},
       1,
       false},
      // The record may stand: its text stays, the kept packet's next run
      // finds it a duplicate.
      {"/MSG1/MSG.DAT",
       1,
       {"Error 31 adding message record to \"C:\\MSG1\\MSG.DAT\"\r\n",
        "Error - message not known to be stored in \"C:\\MSG1\\MSG.DAT\"; its text file "
        "\"C:\\MSG1\\A\\",
        kPacketKept},
       1,
       true},
      {"/SES/MSG.DAT",
       1,
       {"Error 31 adding message record to \"C:\\BRV\\SES\\MSG.DAT\"\r\n", kPacketKept},
       1,
       true},
      // The flag only hurries the sysop: the message is stored either way.
      {"/mail2sys.flg", 0, {"Error 31 writing \"C:\\BRV\\SES\\mail2sys.flg\"\r\n"}, 1, false},
      // A script cut short is never run; the pointers wait in pkt_dir.
      {"/postfini.cmd", 0, {"<< Error 31 writing \"C:\\BRV\\PKT\\postfini.cmd\" >>\r\n"}, 1, false},
      // The log fails as one the disk took no more of: no exit code of its own.
      {"/ID1.TMP", 0, {"Error 31 writing log file \"C:\\BRV\\PKT\\ID1.TMP\"\r\n"}, 1, false},
      // Only locked, never written: its close has nothing to tell.
      {"/REPPOST.LCK", 0, {}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ReppostTree tree;
    addStandardHost(&tree);
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {from("SYSOP OPERATOR", "to you", 0),
                                                            from("ALL", "group one", 26)}));
    const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
    RunResult run = runFailingClose(tree, 1, c.file);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    for (const std::string& part : c.said) EXPECT_TRUE(contains(run.output, part)) << run.output;
    if (c.said.empty()) {
      EXPECT_FALSE(contains(run.output, "Error")) << run.output;
    }
    EXPECT_EQ(tree.messages().size(), 1u);
    EXPECT_EQ(tree.messages("MSG1/MSG.DAT").size(), c.storedInGroup1);
    if (c.packetKept) {
      EXPECT_EQ(tree.readFile("BRV/PKT/ID1.REP"), uploaded);
      EXPECT_TRUE(tree.packetDirHas("ID1.LOG"));
    } else {
      EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));  // every message is stored
      EXPECT_EQ(tree.packetDirHas("ID1.LOG"), c.exitCode != 0);
    }
    // Every text written stays: none is taken back from a record that may stand.
    EXPECT_EQ(filesIn(tree.path("MSG1/A")), c.storedInGroup1);
    if (!c.packetKept) continue;
    // The kept packet again, the volume mended: what stood is a duplicate.
    ASSERT_EQ(shell("mv " + tree.path("BRV/PKT/ID1.REP") + " " + tree.path("BRV/PKT/MYBBS.rep")),
              0);
    RunResult again = tree.runFor(1);
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(contains(again.output, "2 duplicate messages skipped")) << again.output;
    EXPECT_EQ(tree.messages().size(), 1u);
    EXPECT_EQ(tree.messages("MSG1/MSG.DAT").size(), 1u);
  }
}

// A packet that cannot be read to its end stops the run after three
// messages of group 1: the pointer file stays for the next run, and its
// close is checked as at the end of a run.
TEST(ReppostFailedCloses, APointerFileLeftByAStopInThePacketIsClosedChecked) {
  ReppostTree tree;
  addStandardHost(&tree);
  std::vector<QwkMessage> messages;
  for (int i = 0; i < 4; ++i) messages.push_back(from("ALL", "group one " + std::to_string(i), 26));
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages));
  pid_t holder = fork();
  if (holder == 0) lockLastBlockWhenItAppears(tree.path("BRV/PKT"));
  RunResult run = runFailingClose(tree, 1, "/mp1.ptr");
  kill(holder, SIGTERM);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 33 reading record 8 from response file")) << run.output;
  EXPECT_TRUE(
      contains(run.output, "<< Error 31 writing to MsgPtr File \"C:\\BRV\\PKT\\mp1.ptr\" >>"))
      << run.output;
  EXPECT_TRUE(contains(run.output, "Error - the run stopped after 3 messages")) << run.output;
  EXPECT_EQ(tree.messages("MSG1/MSG.DAT").size(), 3u);
  EXPECT_TRUE(tree.packetDirHas("mp1.ptr"));
  EXPECT_TRUE(tree.packetDirHas("postfini.cmd"));
}

}  // namespace
}  // namespace brv::testing
