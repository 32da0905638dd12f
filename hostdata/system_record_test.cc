/*
 * Checks SystemRecord's layout and version comparison against a hand-made image of the record.
 * sampleRecord and sampleBytes describe the same record, once as fields and once as bytes at
 * literal offsets, so a change to one needs the matching change in the other. Further tests alter
 * the image to cover unnamed bytes and texts that fill their slot.
 */
#include "hostdata/system_record.h"

#include <gtest/gtest.h>

#include "hostdata/test_bytes.h"

namespace brv {
namespace {

using testing::Bytes;
using testing::put;
using testing::putString;

SystemRecord sampleRecord() {
  SystemRecord r;
  r.versionText = "9.00D2";
  r.dateStyle = 'U';
  // Negative to prove the byte is read as signed; it is stored as 0xFD.
  r.nodeNumber = -3;
  r.pgm_dir() = "C:\\BRV\\PGM";
  r.ses_dir() = "C:\\BRV\\SES\\";
  // Slots 2 and 11 have no accessor, so they are set by index to check that they are stored as
  // well.
  r.directories[2] = "C:\\X2";
  r.arc_dir() = "C:\\ARC";
  r.txt_dir() = "C:\\TXT";
  r.pkt_dir() = "C:\\PKT";
  r.ptr_dir() = "C:\\PTR";
  r.directories[11] = "C:\\X11";
  // First and last letter only: together they fix both the start and the spacing of the 26 slots.
  r.area_dir[0] = "D:\\A";
  r.area_dir[25] = "D:\\Z";
  r.longDescSubdir = 'L';
  r.serialNumber = 0x12345678;
  r.scrambleMessageText = 1;
  r.qwkBbsId = "MYBBS";
  r.outsideMailUserId = 0x0A0B0C0D;
  r.systemByte = 0x7E;
  return r;
}

Bytes sampleBytes() {
  Bytes b(18942, 0);
  putString(b, 1, "9.00D2");
  put(b, 58, {'U'});
  put(b, 60, {0xFD});
  putString(b, 952, "C:\\BRV\\PGM");
  putString(b, 1018, "C:\\BRV\\SES\\");
  putString(b, 1084, "C:\\X2");
  // Slot 6 starts at 952 + 6 x 66 = 1348.
  putString(b, 1348, "C:\\ARC");
  putString(b, 1480, "C:\\TXT");
  putString(b, 1546, "C:\\PKT");
  putString(b, 1612, "C:\\PTR");
  putString(b, 1678, "C:\\X11");
  putString(b, 1744, "D:\\A");
  putString(b, 1744 + 66 * 25, "D:\\Z");
  put(b, 5922, {'L'});
  // 0x12345678 with its low byte first.
  put(b, 6000, {0x78, 0x56, 0x34, 0x12});
  put(b, 6004, {1});
  putString(b, 6446, "MYBBS");
  put(b, 6460, {0x0D, 0x0C, 0x0B, 0x0A});
  put(b, 6529, {0x7E});
  return b;
}

TEST(SystemRecordTest, EncodesEveryFieldAtItsOffset) {
  // encode must overwrite the whole 0xAA fill. The gaps come out as zero because a new record's
  // `raw` is zero.
  Bytes bytes(SystemRecord::kSize, 0xAA);
  encode(sampleRecord(), bytes.data());
  EXPECT_EQ(bytes, sampleBytes());
}

TEST(SystemRecordTest, DecodesWhatItEncodes) {
  Bytes b = sampleBytes();
  SystemRecord r;
  decode(b.data(), &r);
  EXPECT_EQ(r.versionText, "9.00D2");
  EXPECT_EQ(r.dateStyle, 'U');
  EXPECT_EQ(r.nodeNumber, -3);
  EXPECT_EQ(r.ses_dir(), "C:\\BRV\\SES\\");
  EXPECT_EQ(r.directories[11], "C:\\X11");
  EXPECT_EQ(r.ptr_dir(), "C:\\PTR");
  EXPECT_EQ(r.area_dir[25], "D:\\Z");
  EXPECT_EQ(r.area_dir[1], "");
  EXPECT_EQ(r.longDescSubdir, 'L');
  EXPECT_EQ(r.serialNumber, 0x12345678u);
  EXPECT_EQ(r.qwkBbsId, "MYBBS");
  EXPECT_EQ(r.outsideMailUserId, 0x0A0B0C0Du);
  EXPECT_EQ(r.systemByte, 0x7E);
}

TEST(SystemRecordTest, CarriesTheHostsBytesUnchanged) {
  Bytes b = sampleBytes();
  // Bytes 0, 59 and 18941 belong to no named field, so only `raw` can carry them through.
  put(b, 0, {0x11});
  put(b, 59, {0x22});
  put(b, 18941, {0x33});
  // The path is 10 characters long and its NUL is at 962, so text at 972 is not part of the
  // decoded value. It must still survive, which means that writing a text may not clear the rest
  // of its slot.
  putString(b, 952 + 20, "left over");  // after the NUL of pgm_dir
  SystemRecord r;
  decode(b.data(), &r);
  Bytes again(SystemRecord::kSize, 0);
  encode(r, again.data());
  EXPECT_EQ(again, b);
}

TEST(SystemRecordTest, SlotWithoutNulIsReadToItsWidth) {
  Bytes b(18942, 0);
  // Fills bytes 1018 to 1083, leaving no room for a NUL.
  for (int i = 0; i < 66; ++i) b[1018 + i] = 'S';  // runs into slot 2
  putString(b, 1084, "C:\\NEXT");
  SystemRecord r;
  decode(b.data(), &r);
  EXPECT_EQ(r.ses_dir(), std::string(66, 'S'));
  // The neighbouring slot must still be read from its own start at 1084.
  EXPECT_EQ(r.directories[2], "C:\\NEXT");
}

TEST(SystemRecordTest, VersionTests) {
  struct Case {
    const char* version;
    bool cut;
    bool whole;
  };
  // "9.00D3" differs only after the first letter, so the cut test accepts it and the whole-text
  // test does not. An empty version fails both, as "" is not "9.00".
  for (const Case& c :
       {Case{"9.00D2", true, true}, Case{"9.00A1", true, false}, Case{"9.00D3", true, false},
        Case{"9.01D2", false, false}, Case{"", false, false}}) {
    SystemRecord r;
    r.versionText = c.version;
    EXPECT_EQ(versionMatches(r, VersionTest::releaseLetterCut), c.cut) << c.version;
    EXPECT_EQ(versionMatches(r, VersionTest::wholeText), c.whole) << c.version;
  }
  EXPECT_EQ(versionBeforeLetter("9.00D2"), "9.00");
}

}  // namespace
}  // namespace brv
