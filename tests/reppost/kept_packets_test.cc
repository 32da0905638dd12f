// A packet with a message that could not be stored is kept, with its run
// log, under the caller's own names (exit code 1), once the others are
// stored and the caller record written back; imported again once the cause
// is mended it stores the missing message only. A message the import rules
// refuse keeps nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

QwkMessage inBase(int baseIndex, const std::string& subject) {
  QwkMessage m;
  m.from = "SYSOP OPERATOR";
  m.conference = static_cast<uint16_t>(baseIndex);
  m.subject = subject;
  m.lines = {"Text of " + subject};
  return m;
}

// In every data file the cases use (one may be a directory for the while).
int recordsIn(const ReppostTree& tree) {
  size_t count = 0;
  for (const char* file : {"BRV/SES/MSG.DAT", "MSG1/MSG.DAT", "MSG9/MSG.DAT"}) {
    struct stat status;
    if (stat(tree.path(file).c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      count += tree.messages(file).size();
    }
  }
  return static_cast<int>(count);
}

TEST(KeptPackets, AMessageThatCouldNotBeStoredKeepsThePacketUntilItIs) {
  struct Case {
    const char* what;
    int baseIndex;
    const char* printed;
    void (*cause)(ReppostTree*);
    void (*mend)(ReppostTree*);
  };
  const Case cases[] = {
      {"no text directory", 1, "Error 3 saving message \"C:\\BRV\\TXT\\B\\",
       [](ReppostTree* t) { shell("rmdir " + t->path("BRV/TXT/B")); },
       [](ReppostTree* t) { shell("mkdir " + t->path("BRV/TXT/B")); }},
      {"group without a record", 9 * 26, "Error - message group 9 has no record in msgbase.brv",
       [](ReppostTree*) {},
       [](ReppostTree* t) {
         t->addGroup(9);
         t->writeMsgBase();
       }},
      {"record not writable", 26, "Error creating \"C:\\MSG1\\MSG.DAT\" (rc=5)",
       [](ReppostTree* t) { mkdir(t->path("MSG1/MSG.DAT").c_str(), 0755); },
       [](ReppostTree* t) { shell("rmdir " + t->path("MSG1/MSG.DAT")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReppostTree tree;
    addStandardHost(&tree);
    c.cause(&tree);
    tree.writeReplyPacket(
        "MYBBS", qwkMessageFile("MYBBS", {inBase(0, "first"), inBase(c.baseIndex, "failing"),
                                          inBase(2, "last")}));
    const std::string packet = tree.readFile("BRV/PKT/MYBBS.rep");
    RunResult run = tree.runFor(0);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run.output, c.printed)) << run.output;
    const std::string kept =
        "\aError - 1 messages could not be stored; the packet is kept as "
        "\"C:\\BRV\\PKT\\ID0.REP\" and the run log as \"C:\\BRV\\PKT\\ID0.LOG\"\r\n";
    EXPECT_TRUE(has(run.output,
                    " Summary: 2 messages written\r\n"
                    "          1 messages could not be stored\r\n" +
                        kept))
        << run.output;
    EXPECT_EQ(recordsIn(tree), 2);
    EXPECT_EQ(tree.readUser(0).publicMessageCount, 2);  // written back as in any run
    EXPECT_EQ(tree.readFile("BRV/PKT/ID0.REP"), packet);
    std::string log = tree.readFile("BRV/PKT/ID0.LOG");
    EXPECT_TRUE(has(log, c.printed)) << log;
    EXPECT_TRUE(has(log, kept)) << log;
    EXPECT_TRUE(has(log, "Private Messages Processed: 0\r\n Public Messages Processed: 2\r\n"));
    EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
    EXPECT_FALSE(tree.packetDirHas("ID0.TMP"));

    // As the sysop is told: mend the cause, give the packet its name back.
    c.mend(&tree);
    ASSERT_EQ(shell("cp " + tree.path("BRV/PKT/ID0.REP") + " " + tree.path("BRV/PKT/MYBBS.rep")),
              0);
    RunResult again = tree.runFor(0);
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(has(again.output,
                    " Summary: 1 messages written\r\n"
                    "          2 duplicate messages skipped\r\n"))
        << again.output;
    EXPECT_EQ(recordsIn(tree), 3);
    EXPECT_EQ(tree.readUser(0).publicMessageCount, 3);
    EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
    // The caller's next run leaves what was kept alone.
    EXPECT_EQ(tree.readFile("BRV/PKT/ID0.REP"), packet);
    EXPECT_EQ(tree.readFile("BRV/PKT/ID0.LOG"), log);
  }
}

TEST(KeptPackets, ASecondFailureKeepsBothPackets) {
  ReppostTree tree;
  addStandardHost(&tree);
  shell("rmdir " + tree.path("BRV/TXT/B"));
  const std::string first = qwkMessageFile("MYBBS", {inBase(0, "stored"), inBase(1, "failing")});
  tree.writeReplyPacket("MYBBS", first);
  ASSERT_EQ(tree.runFor(0).exitCode, 1);
  // The caller uploads again: the copy already stored is skipped, the other
  // fails again.
  const std::string second =
      qwkMessageFile("MYBBS", {inBase(0, "stored"), inBase(1, "failing"), inBase(2, "new")});
  tree.writeReplyPacket("MYBBS", second);
  const std::string secondPacket = tree.readFile("BRV/PKT/MYBBS.rep");
  RunResult run = tree.runFor(0);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output,
                  "the packet is kept as \"C:\\BRV\\PKT\\ID0_2.REP\" and the run log"
                  " as \"C:\\BRV\\PKT\\ID0_2.LOG\""))
      << run.output;
  EXPECT_EQ(tree.readFile("BRV/PKT/ID0_2.REP"), secondPacket);
  EXPECT_TRUE(tree.packetDirHas("ID0.REP"));
  EXPECT_TRUE(tree.packetDirHas("ID0.LOG"));
  std::string log = tree.readFile("BRV/PKT/ID0_2.LOG");
  EXPECT_TRUE(has(log, "Duplicate of message " + tree.messages()[0].textFileName + " skipped\r\n"))
      << log;
  EXPECT_TRUE(has(log, "          1 duplicate messages skipped\r\n")) << log;
  EXPECT_EQ(tree.messages().size(), 2u);
}

TEST(KeptPackets, MessagesTheRulesRefuseKeepNothing) {
  ReppostTree tree;
  addStandardHost(&tree);
  QwkMessage own = inBase(0, "own");
  own.from = "MARY ANN SMITH";
  QwkMessage outside = own;
  outside.to = "JOE OUTSIDER";  // caller 2 may not send outside mail
  outside.subject = "outside";
  QwkMessage stranger = own;
  stranger.from = "/99";
  stranger.subject = "stranger";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {own, outside, stranger}));
  RunResult run = tree.runFor(2);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.output, "Outside Mail entry/reply not allowed for ID /2")) << run.output;
  EXPECT_TRUE(has(run.output, "User ID (From: /99) out of range")) << run.output;
  EXPECT_FALSE(has(run.output, "could not be stored")) << run.output;
  EXPECT_EQ(tree.messages().size(), 1u);
  for (const char* gone : {"MYBBS.rep", "ID2.TMP", "ID2.REP", "ID2.LOG"}) {
    EXPECT_FALSE(tree.packetDirHas(gone)) << gone;
  }
}

}  // namespace
}  // namespace brv::testing
