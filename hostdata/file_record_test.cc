#include "hostdata/file_record.h"

#include <gtest/gtest.h>

#include "hostdata/catalogue_entry.h"
#include "hostdata/file_base_record.h"
#include "hostdata/test_bytes.h"

namespace brv {
namespace {

using testing::Bytes;
using testing::put;
using testing::putChars;
using testing::putString;

FileRecord sampleFile() {
  FileRecord r;
  r.positionByte = 1;
  r.deleted = 0;
  r.area = 'c';
  r.hasPassword = 1;
  r.markChar = '1';
  r.fileName = "GAME.ZIP";
  r.password = "SECRET";
  r.fileDate = "02/29/2024";
  r.fileTime = "13:05";
  // Stays empty, so the bytes from 48 to 58 must come out zero; sampleFileBytes() puts nothing
  // there.
  r.expiryDate = "";
  r.description = "A game";
  r.addedDate = "03/01/2024";
  r.reservedA = 0x01020304;
  r.hasLongDesc = 1;
  r.fileSize = 123456;
  r.reservedB = 0x0A0B0C0D;
  r.baseNumber = 5;
  r.cdromDrive = 'F';
  r.cdromPathIndex = 0x0302;
  r.reservedTail = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  return r;
}

Bytes sampleFileBytes() {
  Bytes b(180, 0);
  put(b, 0, {1, 0, 'c', 1, '1'});
  putString(b, 5, "GAME.ZIP");
  putString(b, 20, "SECRET");
  putString(b, 31, "02/29/2024");
  putString(b, 42, "13:05");
  putString(b, 59, "A game");
  putString(b, 140, "03/01/2024");
  put(b, 151, {0x04, 0x03, 0x02, 0x01});
  put(b, 155, {1, 0, 0, 0});
  put(b, 159, {0x40, 0xE2, 0x01, 0x00});  // 123456
  put(b, 163, {0x0D, 0x0C, 0x0B, 0x0A});
  // The path index 0x0302 is stored low byte first, as 02 03 at 169. Its two bytes differ so that
  // a swapped order shows.
  put(b, 167, {5, 'F', 0x02, 0x03});
  put(b, 171, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  return b;
}

TEST(FileRecordTest, EncodesEveryFieldAtItsOffset) {
  Bytes bytes(FileRecord::kSize, 0);
  encode(sampleFile(), bytes.data());
  EXPECT_EQ(bytes, sampleFileBytes());
}

TEST(FileRecordTest, DecodesWhatItEncodes) {
  FileRecord r;
  decode(sampleFileBytes().data(), &r);
  FileRecord s = sampleFile();
  EXPECT_EQ(r.positionByte, s.positionByte);
  EXPECT_EQ(r.area, 'c');
  EXPECT_EQ(r.hasPassword, 1);
  EXPECT_EQ(r.markChar, '1');
  EXPECT_EQ(r.fileName, s.fileName);
  EXPECT_EQ(r.password, s.password);
  EXPECT_EQ(r.fileDate, s.fileDate);
  EXPECT_EQ(r.fileTime, s.fileTime);
  EXPECT_EQ(r.expiryDate, "");
  EXPECT_EQ(r.description, s.description);
  EXPECT_EQ(r.addedDate, s.addedDate);
  EXPECT_EQ(r.reservedA, s.reservedA);
  EXPECT_EQ(r.hasLongDesc, 1u);
  EXPECT_EQ(r.fileSize, 123456u);
  EXPECT_EQ(r.reservedB, s.reservedB);
  EXPECT_EQ(r.baseNumber, 5);
  EXPECT_EQ(r.cdromDrive, 'F');
  EXPECT_EQ(r.cdromPathIndex, 0x0302);
  EXPECT_EQ(r.reservedTail, s.reservedTail);
}

TEST(FileRecordTest, KeepsLeftoversAfterATextsNul) {
  Bytes b = sampleFileBytes();
  // The eight letters of the name and its NUL fill 5 to 13, so the leftovers start at 14, still
  // inside the 15-byte slot that ends at 19.
  putChars(b, 5 + 9, "OLD");                  // after "GAME.ZIP" and its NUL
  for (int i = 59; i < 140; ++i) b[i] = 'D';  // description without NUL
  FileRecord r;
  decode(b.data(), &r);
  EXPECT_EQ(r.fileName, "GAME.ZIP");
  EXPECT_EQ(r.description, std::string(81, 'D'));
  Bytes again(180, 0);
  encode(r, again.data());
  EXPECT_EQ(again, b);
}

TEST(FileBaseRecordTest, EncodesEveryFieldAtItsOffset) {
  FileBaseRecord r;
  r.active = 0x0201;
  r.dataFilePath = "C:\\FB1\\FILES.DAT";
  r.areaDir[0] = "C:\\FB1\\A";
  r.areaDir[25] = "C:\\FB1\\Z";
  Bytes expected(2284, 0);
  put(expected, 4, {0x01, 0x02});
  putString(expected, 47, "C:\\FB1\\FILES.DAT");
  putString(expected, 88, "C:\\FB1\\A");
  // Slots are 41 bytes apart, so the last of the 26 starts at 88 + 1025 = 1113.
  putString(expected, 88 + 41 * 25, "C:\\FB1\\Z");
  Bytes bytes(FileBaseRecord::kSize, 0);
  encode(r, bytes.data());
  EXPECT_EQ(bytes, expected);

  // Bytes 0 and 2283, the first and the last, belong to none of the fields set above. They must
  // survive decode and encode all the same.
  put(expected, 0, {0x99});
  put(expected, 2283, {0x98});
  FileBaseRecord back;
  decode(expected.data(), &back);
  EXPECT_EQ(back.active, 0x0201);
  EXPECT_EQ(back.dataFilePath, "C:\\FB1\\FILES.DAT");
  EXPECT_EQ(back.areaDir[0], "C:\\FB1\\A");
  EXPECT_EQ(back.areaDir[24], "");
  EXPECT_EQ(back.areaDir[25], "C:\\FB1\\Z");
  encode(back, bytes.data());
  EXPECT_EQ(bytes, expected);
}

TEST(FileBaseRecordTest, AreaDirWithoutNulEndsAtItsSlot) {
  Bytes b(2284, 0);
  // Fills slot 0 to its last byte, 128, with no NUL. A read not bounded by the slot width would
  // run on into the path at 129.
  for (int i = 88; i < 88 + 41; ++i) b[i] = 'A';
  putString(b, 88 + 41, "C:\\B");
  FileBaseRecord r;
  decode(b.data(), &r);
  EXPECT_EQ(r.areaDir[0], std::string(41, 'A'));
  EXPECT_EQ(r.areaDir[1], "C:\\B");
}

TEST(CatalogueEntryTest, PadsWithBlanksAndEndsWithNul) {
  struct Case {
    std::string directory;
    std::string stored;  // the 65 characters before the NUL
  };
  // 3 + 62 = 65 characters, the longest directory that fits before the NUL.
  std::string exact = "E:\\" + std::string(62, 'X');
  // One directory shorter than the field (8 characters and 57 blanks), one that fits exactly, and
  // one of 67 characters that loses its last two.
  for (const Case& c : {Case{"E:\\GAMES", "E:\\GAMES" + std::string(57, ' ')}, Case{exact, exact},
                        Case{exact + "YZ", exact}}) {
    CatalogueEntry e;
    e.directory = c.directory;
    // Filled with 0xEE so that a byte encode leaves unwritten shows up, the closing NUL at 65
    // included.
    Bytes bytes(66, 0xEE);
    encode(e, bytes.data());
    Bytes expected(66, 0);
    putChars(expected, 0, c.stored.c_str());
    EXPECT_EQ(bytes, expected) << c.directory;
    CatalogueEntry back;
    decode(bytes.data(), &back);
    // The padding is not stripped: a short directory comes back with its blanks, so it differs
    // from what was encoded.
    EXPECT_EQ(back.directory, c.stored);
  }
}

// An entry the host left otherwise (a NUL early, bytes after it, no NUL at
// its end) is written back as it was read; a directory set anew takes the
// whole entry.
TEST(CatalogueEntryTest, AnEntryReadIsWrittenBackAsItWas) {
  Bytes stored(66, 'Q');
  putChars(stored, 0, "D:\\A");
  stored[4] = 0;
  CatalogueEntry e;
  decode(stored.data(), &e);
  EXPECT_EQ(e.directory, "D:\\A");
  Bytes bytes(66, 0xEE);
  encode(e, bytes.data());
  EXPECT_EQ(bytes, stored);

  e.directory = "D:\\B";
  encode(e, bytes.data());
  Bytes expected(66, ' ');
  putChars(expected, 0, "D:\\B");
  expected[65] = 0;
  EXPECT_EQ(bytes, expected);
}

TEST(CatalogueEntryTest, EntryWithoutNulIsReadToItsWidth) {
  Bytes b(66, 'Q');
  CatalogueEntry e;
  decode(b.data(), &e);
  EXPECT_EQ(e.directory, std::string(66, 'Q'));
}

}  // namespace
}  // namespace brv
