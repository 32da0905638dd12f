// Messages whose group cannot be used, or whose record cannot be written,
// are refused whole: no text file, no count, no pointer, no sysop flag. The
// packet is kept for them (exit code 1).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

QwkMessage inBase(int baseIndex, const std::string& to = "ALL") {
  QwkMessage m;
  m.conference = static_cast<uint16_t>(baseIndex);
  m.to = to;
  return m;
}

TEST(Groups, UnusableExtendedGroupsAreRefused) {
  struct Case {
    const char* what;
    int group;
    const char* printed;
  };
  const Case cases[] = {
      {"no msgbase.brv", 1, "Error - message group 1 has no msgbase.brv to read"},
      {"beyond its end", 9, "Error - message group 9 has no record in msgbase.brv"},
      {"no text directory", 3, "Error - message group 3 has no text directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReppostTree tree;
    addStandardHost(&tree);
    tree.groups[3];  // an empty record
    tree.writeMsgBase();
    if (c.group == 1) shell("rm " + tree.path("BRV/SES/msgbase.brv"));
    tree.writeReplyPacket(
        "MYBBS", qwkMessageFile("MYBBS", {inBase(0), inBase(c.group * 26, "SYSOP"), inBase(2)}));
    RunResult run = tree.runFor(0);
    ASSERT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(c.printed), std::string::npos) << run.output;
    EXPECT_TRUE(tree.packetDirHas("ID0.REP"));
    EXPECT_NE(run.output.find(" Summary: 2 messages written"), std::string::npos) << run.output;
    std::vector<MessageRecord> records = tree.messages();
    ASSERT_EQ(records.size(), 2u);  // never stored in the previous message's base
    EXPECT_EQ(records[0].baseLetter, 'A');
    EXPECT_EQ(records[1].baseLetter, 'C');
    EXPECT_EQ(tree.exists("BRV/SES/msgbase.brv"), c.group != 1);  // never created
    EXPECT_FALSE(tree.exists("BRV/SES/mail2sys.flg"));
    EXPECT_EQ(tree.readUser(0).publicMessageCount, 2);
  }
}

TEST(Groups, RecordThatCannotBeWrittenTakesItsTextFileAlong) {
  ReppostTree tree;
  addStandardHost(&tree);
  mkdir(tree.path("MSG1/MSG.DAT").c_str(), 0755);  // a directory where the data file belongs
  QwkMessage m = inBase(26, "SYSOP");
  m.from = "/0";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m, inBase(1)}));
  RunResult run = tree.runFor(0);
  ASSERT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(tree.packetDirHas("ID0.REP"));
  EXPECT_NE(run.output.find("Error creating \"C:\\MSG1\\MSG.DAT\" (rc=5)"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Error - message not stored"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(" Summary: 1 messages written"), std::string::npos) << run.output;
  EXPECT_EQ(shell("test -z \"$(ls -A " + tree.path("MSG1/A") + ")\""), 0);
  EXPECT_FALSE(tree.exists("BRV/SES/mail2sys.flg"));
  EXPECT_EQ(tree.readUser(0).publicMessageCount, 1);
  EXPECT_EQ(tree.readUser(0).lastMessagePointers[0], "");
  ASSERT_EQ(tree.messages().size(), 1u);
}

}  // namespace
}  // namespace brv::testing
