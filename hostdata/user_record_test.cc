/*
 * Pins the byte layout of the user record and the name index entry. Expected bytes are placed at
 * literal offsets instead of the codec's constants, and each direction is compared with them
 * separately, so an error shared by encode and decode cannot cancel itself out. Other cases cover
 * the sign of the user number, text that fills its slot, and bytes that no field names.
 */
#include "hostdata/user_record.h"

#include <gtest/gtest.h>

#include "hostdata/name_index_entry.h"
#include "hostdata/test_bytes.h"

namespace brv {
namespace {

using testing::Bytes;
using testing::put;
using testing::putString;

TEST(UserRecordTest, EncodesEveryFieldAtItsOffset) {
  UserRecord r;
  r.userNumber = 7;
  r.lastName = "PUBLIC";
  r.firstName = "JOHN";
  r.middleName = "Q";
  r.alias = "JQ";
  r.dateText = "12/31/1996";
  r.timeText = "23:59";
  r.lastMessagePointers[0] = "AC1F1059.F3B";
  r.lastMessagePointers[25] = "ZC1F1059.F3C";
  // The two bytes of each count differ, so a swapped byte order would show: 0x0102 is stored as 02
  // 01.
  r.publicMessageCount = 0x0102;
  r.privateMessageCount = 0x0304;
  r.accountType = 'U';
  r.aliasFlag = 1;
  r.outsideMailAllowed = 1;

  Bytes expected(1484, 0);
  put(expected, 1, {7});
  putString(expected, 2, "PUBLIC");
  putString(expected, 23, "JOHN");
  putString(expected, 44, "Q");
  putString(expected, 55, "JQ");
  putString(expected, 253, "12/31/1996");
  putString(expected, 264, "23:59");
  putString(expected, 994, "AC1F1059.F3B");
  putString(expected, 994 + 13 * 25, "ZC1F1059.F3C");
  // One run covers both counts, since the private count at 1430 directly follows the public one.
  put(expected, 1428, {0x02, 0x01, 0x04, 0x03});
  put(expected, 1470, {'U'});
  put(expected, 1476, {1, 1});

  Bytes bytes(UserRecord::kSize, 0);
  encode(r, bytes.data());
  EXPECT_EQ(bytes, expected);

  UserRecord back;
  // Decodes the handwritten bytes, not the output of encode, so this half stands on its own.
  decode(expected.data(), &back);
  EXPECT_EQ(back.userNumber, 7);
  EXPECT_EQ(back.lastName, "PUBLIC");
  EXPECT_EQ(back.firstName, "JOHN");
  EXPECT_EQ(back.middleName, "Q");
  EXPECT_EQ(back.alias, "JQ");
  EXPECT_EQ(back.dateText, "12/31/1996");
  EXPECT_EQ(back.timeText, "23:59");
  EXPECT_EQ(back.lastMessagePointers[25], "ZC1F1059.F3C");
  EXPECT_EQ(back.publicMessageCount, 0x0102);
  EXPECT_EQ(back.privateMessageCount, 0x0304);
  EXPECT_EQ(back.accountType, 'U');
  EXPECT_EQ(back.aliasFlag, 1);
  EXPECT_EQ(back.outsideMailAllowed, 1);
}

TEST(UserRecordTest, UserNumberIsASignedByte) {
  Bytes b(1484, 0);
  put(b, 1, {200});
  UserRecord r;
  decode(b.data(), &r);
  // The byte 200 is above 127, so it reads as 200 - 256 = -56.
  EXPECT_EQ(static_cast<int32_t>(r.userNumber), -56);
}

TEST(UserRecordTest, CarriesTheHostsBytesAndSlotsWithoutNul) {
  Bytes b(1484, 0);
  // Bytes 2 to 22 leave no room for a NUL, so the slot's width has to end the text.
  for (int i = 0; i < 21; ++i) b[2 + i] = 'L';  // last name fills its slot
  // Offsets 0, 500 and 1483 belong to no named field; they are the record's first byte, one inside
  // a gap, and its last.
  put(b, 0, {0x55});
  put(b, 500, {0x66});
  put(b, 1483, {0x77});
  UserRecord r;
  decode(b.data(), &r);
  EXPECT_EQ(r.lastName, std::string(21, 'L'));
  EXPECT_EQ(r.firstName, "");
  r.publicMessageCount = 1;
  Bytes again(1484, 0);
  encode(r, again.data());
  // The changed count is the one difference allowed between the record read and the record
  // written.
  put(b, 1428, {1, 0});
  EXPECT_EQ(again, b);
}

TEST(NameIndexEntryTest, EncodesEveryFieldAtItsOffset) {
  NameIndexEntry e;
  e.deleted = 1;
  e.userId = -2;
  e.lastName = "PUBLIC";
  e.firstName = "John";
  e.middleName = "Q";
  Bytes expected(58, 0);
  // The ID follows the deleted flag with no padding, at offset 1, and -2 is stored low byte first
  // as FE FF FF FF.
  put(expected, 0, {1, 0xFE, 0xFF, 0xFF, 0xFF});
  putString(expected, 5, "PUBLIC");
  putString(expected, 26, "John");
  putString(expected, 47, "Q");
  Bytes bytes(NameIndexEntry::kSize, 0);
  encode(e, bytes.data());
  EXPECT_EQ(bytes, expected);

  NameIndexEntry back;
  decode(expected.data(), &back);
  EXPECT_EQ(back.deleted, 1);
  EXPECT_EQ(back.userId, -2);
  EXPECT_EQ(back.lastName, "PUBLIC");
  EXPECT_EQ(back.firstName, "John");
  EXPECT_EQ(back.middleName, "Q");
}

TEST(NameIndexEntryTest, MiddleNameWithoutNulEndsAtTheRecord) {
  Bytes b(58, 0);
  // The middle name slot runs from 47 to 57, the last byte of the record, so reading on in search
  // of a NUL would leave the buffer.
  for (int i = 47; i < 58; ++i) b[i] = 'M';
  NameIndexEntry e;
  decode(b.data(), &e);
  EXPECT_EQ(e.middleName, std::string(11, 'M'));
}

}  // namespace
}  // namespace brv
