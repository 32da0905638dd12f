#include "reppost/duplicate_check.h"

#include <gtest/gtest.h>

#include "hostdata/message_text.h"
#include "platform/test_tree.h"

namespace brv {
namespace {

// Every stored record carries the same header; only the texts differ.
MessageRecord sameHeader(const std::string& textFileName) {
  MessageRecord r;
  r.baseLetter = 'A';
  r.senderName = "JOHN Q PUBLIC";
  r.recipientName = "ALL";
  r.recipientId = -1;
  r.subject = "Again";
  r.date = "12/20/2026";
  r.time = "10:15";
  r.textFileName = r.textFileNameAgain = textFileName;
  return r;
}

uint64_t everythingClashes(const std::string&) { return 42; }

class DuplicateCheckTest : public ::testing::Test {
 protected:
  // MSG.DAT with one record per text, oldest first, and the text files.
  void store(const std::vector<std::string>& texts) {
    std::string records;
    for (size_t i = 0; i < texts.size(); ++i) {
      MessageRecord r = sameHeader("A000000" + std::to_string(i) + ".TXT");
      uint8_t bytes[MessageRecord::kSize];
      encode(r, bytes);
      records.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
      tree.file("TXT/A/" + r.textFileName, texts[i]);
    }
    tree.file("MSG.DAT", records);
    ASSERT_EQ(openFile(tree.path("MSG.DAT"), sharedExisting, &dataFile), rc::ok);
  }
  void TearDown() override {
    if (dataFile != kNoFile) (void)closeFile(dataFile);  // only read
  }
  std::string copyOf(DuplicateCheck* check, const std::string& contents) {
    return check->storedCopy(dataFile, tree.path("MSG.DAT"), tree.path("TXT"), sameHeader("NEW"),
                             contents);
  }

  testing::TestTree tree;
  RunState run;
  Handle dataFile = kNoFile;
};

// Messages that are none of the stored ones read each stored text once; a
// copy of one is found by a second look at that text only.
TEST_F(DuplicateCheckTest, EachStoredTextIsReadOnceToRuleItOut) {
  ASSERT_NO_FATAL_FAILURE(store({"one\r\n", "two\r\n", "three\r\n", "four\r\n"}));
  DuplicateCheck check(&run);
  for (const char* text : {"five\r\n", "six\r\n", "seven\r\n"}) {
    EXPECT_EQ(copyOf(&check, text), "") << text;
  }
  EXPECT_EQ(check.textsRead(), 4u);
  EXPECT_EQ(copyOf(&check, "two\r\n"), "A0000001.TXT");
  EXPECT_EQ(check.textsRead(), 5u);
}

// With a digest that is the same for every text, each text that clashes is
// compared byte for byte: the copy found is the one with the same bytes,
// and a message that only clashes is not a copy.
TEST_F(DuplicateCheckTest, DigestsThatClashAreConfirmedByTheBytes) {
  ASSERT_NO_FATAL_FAILURE(store({"bbb\r\n", "aaa\r\n"}));
  DuplicateCheck check(&run, everythingClashes);
  EXPECT_EQ(copyOf(&check, "ccc\r\n"), "");
  EXPECT_EQ(copyOf(&check, "ddd\r\n"), "");
  EXPECT_EQ(copyOf(&check, "bbb\r\n"), "A0000000.TXT");
  EXPECT_EQ(copyOf(&check, "aaa\r\n"), "A0000001.TXT");
  // Sizes still rule out without a read.
  const uint32_t before = check.textsRead();
  EXPECT_EQ(copyOf(&check, "longer\r\n"), "");
  EXPECT_EQ(check.textsRead(), before);
}

// What was learnt of a record's text holds only while the records stand
// where they stood: a MSG.DAT rewritten is looked at afresh.
TEST_F(DuplicateCheckTest, ARewrittenDataFileIsLookedAtAfresh) {
  ASSERT_NO_FATAL_FAILURE(store({"one\r\n", "two\r\n"}));
  DuplicateCheck check(&run);
  EXPECT_EQ(copyOf(&check, "three\r\n"), "");
  EXPECT_EQ(check.textsRead(), 2u);
  (void)closeFile(dataFile);  // only read
  dataFile = kNoFile;
  ASSERT_NO_FATAL_FAILURE(store({"three\r\n"}));
  EXPECT_EQ(copyOf(&check, "three\r\n"), "A0000000.TXT");
  EXPECT_EQ(check.textsRead(), 3u);
}

}  // namespace
}  // namespace brv
