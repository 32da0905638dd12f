// Message text files: line cuts, long lines, long messages, scrambling,
// block counts that lie, and names that never replace another file.
#include <gtest/gtest.h>

#include <ctime>

#include "hostdata/message_text.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"
#include "tests/reppost/text_name_at.h"

namespace brv::test {
namespace {

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Each test gets a new tree with the standard host already written, so record counts start from
// zero. The last run's result is kept for checks after importOne.
class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override { addStandardHost(&tree); }

  // Imports one message from caller 1; the text file of the record.
  std::string importOne(const QwkMessage& message) {
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message}));
    result = tree.runFor(1);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    std::vector<MessageRecord> records = tree.messages();
    // The marker makes a later text comparison fail with a readable value, where records[0] would
    // read past an empty vector. It also means importOne suits only the first message stored in a
    // tree.
    if (records.size() != 1) return "<no record>";
    return tree.readFile("BRV/TXT/A/" + records[0].textFileName);
  }

  ReppostTree tree;
  RunResult result;
};

TEST_F(TextFiles, LinesAreCutAt79) {
  QwkMessage message;
  std::string line79(79, 'a'), line80(80, 'b'), line200(200, 'c');
  message.lines = {line79, line80, "", line200, "end"};
  // Of the 200 characters, 0 to 78 make one line and 128 to 199 another of 72; those from 79 to
  // 127 are lost. Each line repeats one letter, so the test sees the lengths of the pieces, not
  // their positions.
  std::string expected = crlfLines(
      {line79, line80.substr(0, 79), "", line200.substr(0, 79), line200.substr(128, 72), "end"});
  std::string text = importOne(message);
  // The stored text may go on after the expected lines, so only its beginning is compared.
  ASSERT_GE(text.size(), expected.size());
  EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST_F(TextFiles, ScrambledTextIsOneByteLonger) {
  QwkMessage message;
  message.lines = {"Hi"};
  std::string plain = importOne(message);
  ReppostTree scrambledTree;
  addStandardHost(&scrambledTree);
  scrambledTree.system.scrambleMessageText = 1;
  // addStandardHost has already written the system record, so the changed flag needs a second
  // write to reach reppost.
  scrambledTree.writeSystem();
  scrambledTree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message}));
  ASSERT_EQ(scrambledTree.runFor(1).exitCode, 0);
  std::vector<MessageRecord> records = scrambledTree.messages();
  ASSERT_EQ(records.size(), 1u);
  std::string scrambled = scrambledTree.readFile("BRV/TXT/A/" + records[0].textFileName);
  EXPECT_EQ(scrambled.size(), plain.size() + 1);
  uint8_t key = messageTextKey(kSerial);  // 1+9+9+6+1+2+3+4+5+6 = 46
  EXPECT_EQ(key, 46);
  // This leading byte is the one that makes the file longer. The text follows: 'H' (0x48) with key
  // 0x2E gives 0x66, and 'i' (0x69) with the inverted key 0xD1 gives 0xB8.
  EXPECT_EQ(static_cast<uint8_t>(scrambled[0]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(scrambled[1]), 'H' ^ key);
  EXPECT_EQ(static_cast<uint8_t>(scrambled[2]), 'i' ^ static_cast<uint8_t>(~key));
  EXPECT_EQ(unscrambleMessageText(scrambled, key), plain);
}

TEST_F(TextFiles, MessagesBeyond156BlocksAreStoredWhole) {
  QwkMessage message;
  for (int i = 0; i < 400; ++i)
    message.lines.push_back("Line " + std::to_string(i) + std::string(50, '.'));
  // Makes sure the message is long enough to prove something. The lines hold 23090 characters,
  // more than the 19968 of 156 blocks, and none is longer than 58, so the cut at 79 plays no part.
  ASSERT_GT(textBlocks(message.lines).size() / 128, 156u);
  std::string text = importOne(message);
  std::string expected = crlfLines(message.lines);
  ASSERT_GE(text.size(), expected.size());
  EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST_F(TextFiles, BlockCounts) {
  struct Case {
    const char* field;
    size_t records;
  };
  // The count includes the header block, so "1" leaves no text and nothing is stored, as with a
  // blank field. Spaces around the number do no harm, and a count far too high still stores the
  // message.
  const Case cases[] = {{"1", 0}, {"      ", 0}, {" 2 ", 1}, {"999", 1}};
  for (const Case& c : cases) {
    ReppostTree fresh;
    addStandardHost(&fresh);
    QwkMessage message;
    message.blockCount = c.field;
    fresh.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message}));
    RunResult run = fresh.runFor(1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(fresh.messages().size(), c.records) << c.field;
  }
}

TEST_F(TextFiles, OverstatedCountStopsAtTheEndOfThePacket) {
  QwkMessage message;
  message.lines = {"short"};
  message.blockCount = "50";
  std::string text = importOne(message);
  EXPECT_EQ(text.substr(0, 7), "short\r\n");
  EXPECT_LT(text.size(), 200u);  // one block of text, not 49 blocks of blanks
}

// Takes the names of this second and the next two, so that a run starting within them meets a file
// in its way. The two messages to base A must also get different names from each other, while the
// one to base B goes to a directory with no names taken.
TEST_F(TextFiles, AnExistingTextFileIsNeverReplaced) {
  std::time_t now = std::time(nullptr);
  std::vector<std::string> taken;
  for (int s = 0; s < 3; ++s) {
    taken.push_back(textFileNameAt('A', now + s));
    tree.writeFile("BRV/TXT/A/" + taken.back(), "OLD\r\n");
  }
  QwkMessage a1, b, a2;
  a1.lines = {"first A"};
  b.conference = 1;
  b.lines = {"the B"};
  a2.lines = {"second A"};
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {a1, b, a2}));
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const std::string& name : taken) EXPECT_EQ(tree.readFile("BRV/TXT/A/" + name), "OLD\r\n");
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_NE(records[0].textFileName, records[2].textFileName);
  EXPECT_EQ(tree.readFile("BRV/TXT/A/" + records[0].textFileName).substr(0, 9), "first A\r\n");
  EXPECT_EQ(tree.readFile("BRV/TXT/B/" + records[1].textFileName).substr(0, 7), "the B\r\n");
  EXPECT_EQ(tree.readFile("BRV/TXT/A/" + records[2].textFileName).substr(0, 10), "second A\r\n");
}

}  // namespace
}  // namespace brv::test
