/*
 * Checks the header key and the window of recent records against a real file in a test directory.
 * The fixture writes or appends encoded records while a separate handle stays open for refresh(),
 * the way another writer would change the file during a run. Records are told apart by the number
 * in their subject, and the expected results are their positions in the file.
 */
#include "reppost/recent_records.h"

#include <gtest/gtest.h>

#include "support/test_tree.h"

namespace brv {
namespace {

// Only the subject depends on `n`, so two records with the same number are duplicates by header.
MessageRecord numbered(int n) {
  MessageRecord r;
  r.baseLetter = 'A';
  r.senderName = "JOHN Q PUBLIC";
  r.recipientName = "ALL";
  r.recipientId = -1;
  r.subject = "Subject " + std::to_string(n);
  r.date = "12/20/2026";
  r.time = "10:15";
  return r;
}

std::string recordBytes(const MessageRecord& record) {
  uint8_t bytes[MessageRecord::kSize];
  encode(record, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Numbers `first` up to but not including `first + count`, back to back as in the file.
std::string records(int first, int count) {
  std::string bytes;
  for (int n = first; n < first + count; ++n) bytes += recordBytes(numbered(n));
  return bytes;
}

// Looks up by the key of a record in memory, while the window's keys come from file bytes, so the
// two forms of messageHeaderKey must agree for a hit.
std::vector<uint32_t> found(const RecentRecords& recent, int n) {
  return recent.withKey(messageHeaderKey(numbered(n)));
}

class RecentRecordsTest : public ::testing::Test {
 protected:
  void write(const std::string& bytes) { tree.file("MSG.DAT", bytes); }
  // Goes through its own stream, not the handle under test, and closes it so that the bytes are in
  // the file before the next refresh.
  void append(const std::string& bytes) {
    FILE* out = fopen(tree.path("MSG.DAT").c_str(), "ab");
    fwrite(bytes.data(), 1, bytes.size(), out);
    fclose(out);
  }
  Handle open() {
    Handle handle = kNoFile;
    EXPECT_EQ(openFile(tree.path("MSG.DAT"), sharedExisting, &handle), rc::ok);
    return handle;
  }
  testing::TestTree tree;
};

TEST(MessageHeader, EveryFieldOfTheHeaderCountsAndNothingElse) {
  const MessageRecord base = numbered(1);
  using Change = void (*)(MessageRecord*);
  // Each entry changes a single field, so a field left out of the key or of the comparison fails
  // on its own entry.
  const Change differ[] = {
      [](MessageRecord* r) { r->group = 3; },
      [](MessageRecord* r) { r->baseLetter = 'B'; },
      [](MessageRecord* r) { r->privateFlag = 1; },
      [](MessageRecord* r) { r->senderId = 7; },
      [](MessageRecord* r) { r->senderName = "JOHN Q PUBLIK"; },
      [](MessageRecord* r) { r->senderSystem = 1997000001; },
      [](MessageRecord* r) { r->recipientId = 0; },
      [](MessageRecord* r) { r->recipientName = "SYSOP"; },
      [](MessageRecord* r) { r->recipientSystem = kEverySystem; },
      [](MessageRecord* r) { r->subject = "Subject 2"; },
      [](MessageRecord* r) { r->date = "12/21/2026"; },
      [](MessageRecord* r) { r->time = "10:16"; },
  };
  for (Change change : differ) {
    MessageRecord other = base;
    change(&other);
    EXPECT_FALSE(sameMessageHeader(base, other));
    // Unequal keys are not promised for unequal headers in general, but these inputs are fixed, so
    // the outcome is the same on each run.
    EXPECT_NE(messageHeaderKey(base), messageHeaderKey(other));
  }
  // Fields that may differ between two copies of one message, such as the name of its text file,
  // must not hide the duplicate.
  const Change alike[] = {
      [](MessageRecord* r) { r->positionByte = 9; },
      [](MessageRecord* r) { r->textFileName = "AC142E36.F11"; },
      [](MessageRecord* r) { r->systemByte = 7; },
      [](MessageRecord* r) { r->localRecipient = 1; },
  };
  for (Change change : alike) {
    MessageRecord other = base;
    change(&other);
    EXPECT_TRUE(sameMessageHeader(base, other));
    EXPECT_EQ(messageHeaderKey(base), messageHeaderKey(other));
  }
}

TEST_F(RecentRecordsTest, RecordsAppendedMeanwhileAreSeen) {
  // Subjects 0, 1, 2, 1: number 1 stands at indexes 1 and 3.
  write(records(0, 3) + recordBytes(numbered(1)));
  Handle handle = open();
  RecentRecords recent;
  ASSERT_EQ(recent.refresh(handle), rc::ok);
  EXPECT_EQ(found(recent, 1), (std::vector<uint32_t>{3, 1}));  // newest first
  EXPECT_TRUE(found(recent, 5).empty());
  append(records(4, 2));  // by another writer
  ASSERT_EQ(recent.refresh(handle), rc::ok);
  EXPECT_EQ(found(recent, 5), (std::vector<uint32_t>{5}));
  // The refresh that added records 4 and 5 must keep the entries it already had.
  EXPECT_EQ(found(recent, 0), (std::vector<uint32_t>{0}));
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

TEST_F(RecentRecordsTest, OnlyTheNewestRecordsAreLookedAt) {
  // Two records more than the window holds, so indexes 0 and 1 fall out and 2 is the oldest kept.
  write(records(0, kRecentRecords + 2));
  Handle handle = open();
  RecentRecords recent;
  ASSERT_EQ(recent.refresh(handle), rc::ok);
  EXPECT_TRUE(found(recent, 1).empty());
  EXPECT_EQ(found(recent, 2), (std::vector<uint32_t>{2}));
  // One more record moves the window on by one: index 2 drops out and 3 becomes the oldest.
  append(records(9000, 1));
  ASSERT_EQ(recent.refresh(handle), rc::ok);
  EXPECT_TRUE(found(recent, 2).empty());
  EXPECT_EQ(found(recent, 3), (std::vector<uint32_t>{3}));
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

TEST_F(RecentRecordsTest, AFileRewrittenOrCutIsReadAgain) {
  write(records(0, 4));
  Handle handle = open();
  RecentRecords recent;
  ASSERT_EQ(recent.refresh(handle), rc::ok);
  // Growing from 4 records to 5 looks like an append; only the changed record at index 3 (subject
  // 13 instead of 3) shows the rewrite.
  write(records(10, 5));  // packed and grown again: the same size would not tell
  ASSERT_EQ(recent.refresh(handle), rc::ok);
  EXPECT_TRUE(found(recent, 1).empty());
  EXPECT_EQ(found(recent, 13), (std::vector<uint32_t>{3}));
  // Fewer records than the 5 known, so the count alone forces the reload.
  write(records(20, 2));
  ASSERT_EQ(recent.refresh(handle), rc::ok);
  EXPECT_TRUE(found(recent, 13).empty());
  EXPECT_EQ(found(recent, 21), (std::vector<uint32_t>{1}));
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

}  // namespace
}  // namespace brv
