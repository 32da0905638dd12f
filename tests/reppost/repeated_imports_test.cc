// A packet imported again stores only what is not stored yet: each message
// once, with nothing moved for the copy (no count, pointer or sysop flag);
// a message that differs from a stored one in its text or in any field of
// its header is stored.
#include <gtest/gtest.h>

#include "tests/faults/fault_messages.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

bool has(const RunResult& run, const std::string& text) {
  return run.output.find(text) != std::string::npos;
}

QwkMessage posted(uint16_t conference, const std::string& from, const std::string& subject,
                  const std::string& to = "ALL") {
  QwkMessage m;
  m.conference = conference;
  m.from = from;
  m.to = to;
  m.subject = subject;
  m.lines = {"The text of " + subject, "", "  indented, and a last line"};
  return m;
}

TEST(RepeatedImports, TheSamePacketTwiceStoresEachMessageOnce) {
  struct Case {
    const char* what;
    uint32_t caller;
    const char* from;
    int group;
    bool scrambled;
  };
  const Case cases[] = {
      {"group 0, M caller", 2, "MARY ANN SMITH", 0, false},
      {"group 0 scrambled", 2, "MARY ANN SMITH", 0, true},
      {"group 1, U caller", 1, "JOHN Q PUBLIC", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReppostTree tree;
    tree.system.scrambleMessageText = c.scrambled ? 1 : 0;
    addStandardHost(&tree);
    const uint16_t a = static_cast<uint16_t>(c.group * 26);
    const std::string dataFile = c.group == 0 ? "BRV/SES/MSG.DAT" : "MSG1/MSG.DAT";
    const std::string textRoot = c.group == 0 ? "BRV/TXT" : "MSG1";
    const std::string first =
        qwkMessageFile("MYBBS", {posted(a, c.from, "one"), posted(a + 1, c.from, "two", "SYSOP")});
    tree.writeReplyPacket("MYBBS", first);
    ASSERT_EQ(tree.runFor(c.caller).exitCode, 0);
    // A later message in base A: its pointer must stay where it is.
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {posted(a, c.from, "three")}));
    ASSERT_EQ(tree.runFor(c.caller).exitCode, 0);
    std::vector<MessageRecord> stored = tree.messages(dataFile);
    ASSERT_EQ(stored.size(), 3u);
    const UserRecord before = tree.readUser(c.caller);
    shell("rm " + tree.path("BRV/SES/mail2sys.flg"));

    tree.writeReplyPacket("MYBBS", first);
    RunResult again = tree.runFor(c.caller);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(has(again, "Duplicate of message " + stored[0].textFileName + " skipped\r\n"))
        << again.output;
    EXPECT_TRUE(has(again, "Duplicate of message " + stored[1].textFileName + " skipped\r\n"))
        << again.output;
    EXPECT_TRUE(
        has(again, " Summary: 0 messages written\r\n          2 duplicate messages skipped"))
        << again.output;
    EXPECT_EQ(tree.messages(dataFile).size(), 3u);
    EXPECT_EQ(filesIn(tree, textRoot + "/A") + filesIn(tree, textRoot + "/B"), 3);
    const UserRecord after = tree.readUser(c.caller);
    EXPECT_EQ(after.publicMessageCount, before.publicMessageCount);
    EXPECT_EQ(after.lastMessagePointers, before.lastMessagePointers);
    EXPECT_FALSE(tree.exists("BRV/SES/mail2sys.flg"));
    EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
    EXPECT_FALSE(tree.packetDirHas("ID" + std::to_string(c.caller) + ".TMP"));
  }
}

// Each pair differs in one thing only; both are stored, then a packet of
// both again stores neither. Every pair has a base letter of its own, so
// that the names of a round wait for the next second only once.
TEST(RepeatedImports, MessagesThatDifferInTextOrHeaderAreBothStored) {
  struct Case {
    const char* what;
    void (*change)(QwkMessage*);
  };
  const Case cases[] = {
      {"text", [](QwkMessage* m) { m->lines = {"Another text"}; }},
      {"one more line", [](QwkMessage* m) { m->lines.push_back("PS"); }},
      {"outside sender", [](QwkMessage* m) { m->from = "BOB OUTSIDER"; }},
      {"private", [](QwkMessage* m) { m->status = '*'; }},
      {"subject", [](QwkMessage* m) { m->subject = "Same but not"; }},
      {"date", [](QwkMessage* m) { m->date = "12-21-26"; }},
      {"time", [](QwkMessage* m) { m->time = "10:16"; }},
      {"recipient", [](QwkMessage* m) { m->to = "ROSE RED"; }},
  };
  ReppostTree tree;
  addStandardHost(&tree);
  std::vector<QwkMessage> firsts, seconds;
  for (size_t i = 0; i < std::size(cases); ++i) {
    QwkMessage m = posted(static_cast<uint16_t>(i), "ALICE OUTSIDER", "Same");
    firsts.push_back(m);
    cases[i].change(&m);
    seconds.push_back(m);
  }
  std::vector<QwkMessage> all = firsts;
  all.insert(all.end(), seconds.begin(), seconds.end());
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", all));
  RunResult run = tree.runFor(1);  // outside mail allowed
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(has(run, "Duplicate")) << run.output;
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 2 * std::size(cases)) << run.output;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(records[i].baseLetter, 'A' + static_cast<int>(i));
    EXPECT_EQ(records[std::size(cases) + i].baseLetter, 'A' + static_cast<int>(i));
    EXPECT_NE(records[i].textFileName, records[std::size(cases) + i].textFileName);
  }

  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", all));
  RunResult again = tree.runFor(1);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(has(again, " Summary: 0 messages written\r\n          " + std::to_string(all.size()) +
                             " duplicate messages skipped"))
      << again.output;
  EXPECT_EQ(tree.messages().size(), all.size());
}

// A message twice in one packet is the same message: the second is found
// among the records this very run appended.
TEST(RepeatedImports, AMessageTwiceInOnePacketIsStoredOnce) {
  ReppostTree tree;
  addStandardHost(&tree);
  QwkMessage m = posted(0, "JOHN Q PUBLIC", "Twice");
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m, posted(1, "JOHN Q PUBLIC", "b"), m}));
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(has(run, "Duplicate of message " + records[0].textFileName + " skipped"))
      << run.output;
  EXPECT_TRUE(has(run, " Summary: 2 messages written\r\n          1 duplicate messages skipped"))
      << run.output;
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 2);
}

}  // namespace
}  // namespace brv::testing
