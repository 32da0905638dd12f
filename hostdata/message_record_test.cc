#include "hostdata/message_record.h"

#include <gtest/gtest.h>

#include "hostdata/msg_base_record.h"
#include "hostdata/test_bytes.h"

namespace brv {
namespace {

using testing::Bytes;
using testing::put;
using testing::putString;

// Leaves `deleted`, the second date and the second time at their defaults, so their bytes are
// expected to be zero.
MessageRecord sampleMessage() {
  MessageRecord r;
  r.positionByte = 3;
  r.baseLetter = 'B';
  r.privateFlag = 1;
  r.senderId = 5;
  r.recipientId = -1;
  r.recipientIdCopy = -1;
  r.subject = "Hello";
  r.date = "12/31/1996";
  r.time = "23:59";
  // Twelve characters and the NUL fill the 13-byte slot exactly.
  r.textFileName = "BC1F1059.F3B";
  r.group = 2;
  r.senderSystem = 1990010001;
  r.recipientSystem = kEverySystem;
  r.localRecipient = 1;
  r.senderName = "JOHN PUBLIC";
  r.textFileNameAgain = "BC1F1059.F3B";
  r.groupCopy = 2;
  r.baseFlag = 1;
  r.systemByte = 9;
  r.recipientName = "ALL";
  return r;
}

Bytes sampleMessageBytes() {
  Bytes b(287, 0);
  put(b, 0, {3, 0, 'B', 1, 0});
  // Three signed IDs in a row, low byte first: 5 at offset 5, then -1 at 9 and at 13, each stored
  // as four 0xFF bytes.
  put(b, 5, {5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  putString(b, 21, "Hello");
  putString(b, 82, "12/31/1996");
  putString(b, 93, "23:59");
  putString(b, 132, "BC1F1059.F3B");
  put(b, 145, {2});
  put(b, 146, {0x91, 0x24, 0x9D, 0x76});  // 1990010001
  put(b, 150, {0xFF, 0x93, 0x35, 0x77});  // 1999999999
  put(b, 154, {1});
  putString(b, 155, "JOHN PUBLIC");
  putString(b, 208, "BC1F1059.F3B");
  // Three one-byte fields side by side: groupCopy at 221, baseFlag at 222, systemByte at 223.
  // Their values differ, so a mix-up shows.
  put(b, 221, {2, 1, 9});
  putString(b, 224, "ALL");
  return b;
}

TEST(MessageRecordTest, EncodesEveryFieldAtItsOffset) {
  Bytes bytes(MessageRecord::kSize, 0);
  encode(sampleMessage(), bytes.data());
  EXPECT_EQ(bytes, sampleMessageBytes());
}

TEST(MessageRecordTest, DecodesWhatItEncodes) {
  Bytes b = sampleMessageBytes();
  // The sample has no second date or time; they are set here with values unlike the first pair, so
  // that reading the wrong slot fails.
  putString(b, 99, "01/02/2000");
  putString(b, 110, "01:02");
  MessageRecord r;
  decode(b.data(), &r);
  EXPECT_EQ(r.positionByte, 3);
  EXPECT_EQ(r.baseLetter, 'B');
  EXPECT_EQ(r.privateFlag, 1);
  EXPECT_EQ(r.senderId, 5);
  EXPECT_EQ(r.recipientId, -1);
  EXPECT_EQ(r.recipientIdCopy, -1);
  EXPECT_EQ(r.subject, "Hello");
  EXPECT_EQ(r.date, "12/31/1996");
  EXPECT_EQ(r.time, "23:59");
  EXPECT_EQ(r.secondDate, "01/02/2000");
  EXPECT_EQ(r.secondTime, "01:02");
  EXPECT_EQ(r.textFileName, "BC1F1059.F3B");
  EXPECT_EQ(r.group, 2);
  EXPECT_EQ(r.senderSystem, 1990010001u);
  EXPECT_EQ(r.recipientSystem, kEverySystem);
  EXPECT_EQ(r.localRecipient, 1);
  EXPECT_EQ(r.senderName, "JOHN PUBLIC");
  EXPECT_EQ(r.textFileNameAgain, "BC1F1059.F3B");
  EXPECT_EQ(r.groupCopy, 2);
  EXPECT_EQ(r.baseFlag, 1);
  EXPECT_EQ(r.systemByte, 9);
  EXPECT_EQ(r.recipientName, "ALL");
}

TEST(MessageRecordTest, RecipientNameWithoutNulEndsAtTheRecord) {
  Bytes b = sampleMessageBytes();
  // Fills all 63 bytes up to 286, the last of the record. The read must stop by width, as there is
  // no NUL left to find.
  for (int i = 224; i < 287; ++i) b[i] = 'R';
  put(b, 17, {0x44});  // an unnamed byte
  MessageRecord r;
  decode(b.data(), &r);
  EXPECT_EQ(r.recipientName, std::string(63, 'R'));
  Bytes again(287, 0);
  encode(r, again.data());
  EXPECT_EQ(again, b);
}

// A record is written back as it was read: copies that differ from their
// fields, and the bytes no field names, stay as they came.
TEST(MessageRecordTest, CopiesThatDifferAreWrittenBackAsRead) {
  Bytes b = sampleMessageBytes();
  put(b, 13, {7, 0, 0, 0});        // recipientIdCopy 7, recipientId -1
  putString(b, 208, "OTHER.MSG");  // textFileNameAgain
  put(b, 221, {9});                // groupCopy 9, group 2
  put(b, 4, {0x11});
  put(b, 17, {1, 2, 3, 4});
  put(b, 120, {0xFE});
  MessageRecord r;
  decode(b.data(), &r);
  EXPECT_EQ(r.recipientIdCopy, 7);
  EXPECT_EQ(r.textFileNameAgain, "OTHER.MSG");
  EXPECT_EQ(r.groupCopy, 9);
  Bytes again(MessageRecord::kSize, 0);
  encode(r, again.data());
  EXPECT_EQ(again, b);

  // A new record takes its copies from the fields.
  fillCopies(&r);
  EXPECT_EQ(r.recipientIdCopy, -1);
  EXPECT_EQ(r.textFileNameAgain, "BC1F1059.F3B");
  EXPECT_EQ(r.groupCopy, 2);
  encode(r, again.data());
  EXPECT_EQ(Bytes(again.begin() + 13, again.begin() + 17), Bytes(4, 0xFF));
  EXPECT_EQ(again[221], 2);
}

TEST(MessageRecordTest, FillCopiesMakesTheCopiesOfANewRecord) {
  MessageRecord r = sampleMessage();
  r.recipientIdCopy = 0;
  r.textFileNameAgain.clear();
  r.groupCopy = 0;
  fillCopies(&r);
  Bytes bytes(MessageRecord::kSize, 0);
  encode(r, bytes.data());
  EXPECT_EQ(bytes, sampleMessageBytes());
}

TEST(MsgBaseRecordTest, EncodesEveryFieldAtItsOffset) {
  MsgBaseRecord r;
  r.baseName = "Local chat";
  r.textDirectory = "C:\\MSG\\G1";
  r.dataFilePath = "C:\\MSG\\G1\\MSG.DAT";
  r.baseFlag = 1;
  // Zero-filled at full record size, so the comparison also proves that nothing is written between
  // the fields.
  Bytes expected(1250, 0);
  putString(expected, 6, "Local chat");
  putString(expected, 47, "C:\\MSG\\G1");
  putString(expected, 88, "C:\\MSG\\G1\\MSG.DAT");
  put(expected, 1247, {1});
  Bytes bytes(MsgBaseRecord::kSize, 0);
  encode(r, bytes.data());
  EXPECT_EQ(bytes, expected);

  // Bytes 0 and 1249 lie outside the four fields, before the base name and after the flag. Only
  // `raw` can bring them back in the encode below.
  put(expected, 0, {0x12});
  put(expected, 1249, {0x34});
  MsgBaseRecord back;
  decode(expected.data(), &back);
  EXPECT_EQ(back.baseName, "Local chat");
  EXPECT_EQ(back.textDirectory, "C:\\MSG\\G1");
  EXPECT_EQ(back.dataFilePath, "C:\\MSG\\G1\\MSG.DAT");
  EXPECT_EQ(back.baseFlag, 1);
  encode(back, bytes.data());
  EXPECT_EQ(bytes, expected);
}

TEST(MsgBaseRecordTest, BaseNameWithoutNulEndsAtItsSlot) {
  Bytes b(1250, 0);
  // Covers 6 to 46, the whole 41-byte slot; the text directory starts right behind it at 47 and
  // must not be joined to the name.
  for (int i = 6; i < 47; ++i) b[i] = 'N';
  putString(b, 47, "C:\\T");
  MsgBaseRecord r;
  decode(b.data(), &r);
  EXPECT_EQ(r.baseName, std::string(41, 'N'));
  EXPECT_EQ(r.textDirectory, "C:\\T");
}

}  // namespace
}  // namespace brv
