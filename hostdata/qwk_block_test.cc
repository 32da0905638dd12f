/*
 * Checks the byte layouts of three records, QwkBlock, RemoteMailMap and MsgPtrFile, and the
 * helpers that go with them. The layout tests build the expected bytes by hand at literal offsets,
 * compare them with what encode writes, then decode those same bytes and compare fields. A layout
 * error made alike in encode and decode is therefore still caught, which a plain round trip would
 * miss.
 */
#include "hostdata/qwk_block.h"

#include <gtest/gtest.h>

#include "hostdata/msg_ptr_file.h"
#include "hostdata/remote_mail_map.h"
#include "hostdata/test_bytes.h"

namespace brv {
namespace {

using testing::Bytes;
using testing::put;
using testing::putChars;

TEST(QwkBlockTest, EncodesEveryFieldAtItsOffsetBlankPadded) {
  QwkBlock b;
  b.status = '*';
  b.messageNumber = "12";
  b.date = "12-31-96";
  b.time = "23:59";
  b.to = "JOHN PUBLIC";
  b.from = "ANN LEE";
  b.subject = "Hello";
  b.password = "";
  b.referenceNumber = "0";
  b.blockCount = "3";
  // The cast keeps the byte value where char is signed; encode casts it back to 0xE1.
  b.active = static_cast<char>(0xE1);
  b.conference = 0x0102;
  b.logicalNumber = 7;
  b.networkTag = '*';

  Bytes expected(128, ' ');
  put(expected, 0, {'*'});
  putChars(expected, 1, "12");
  putChars(expected, 8, "12-31-96");
  putChars(expected, 16, "23:59");
  putChars(expected, 21, "JOHN PUBLIC");
  putChars(expected, 46, "ANN LEE");
  putChars(expected, 71, "Hello");
  putChars(expected, 108, "0");
  putChars(expected, 116, "3");
  // Bytes 122 to 127 in one run: active, then conference 0x0102 low byte first as 02 01,
  // logicalNumber 7 as 07 00, and networkTag.
  put(expected, 122, {0xE1, 0x02, 0x01, 0x07, 0x00, '*'});
  Bytes bytes(QwkBlock::kSize, 0);
  encode(b, bytes.data());
  EXPECT_EQ(bytes, expected);

  QwkBlock back;
  decode(expected.data(), &back);
  EXPECT_EQ(back.status, '*');
  // Padding is part of the decoded value: code that compares these texts must allow for the
  // blanks.
  EXPECT_EQ(back.messageNumber, "12     ");
  EXPECT_EQ(back.date, "12-31-96");
  EXPECT_EQ(back.to, "JOHN PUBLIC" + std::string(14, ' '));
  EXPECT_EQ(back.from.size(), 25u);
  EXPECT_EQ(back.subject.substr(0, 5), "Hello");
  EXPECT_EQ(back.password, std::string(12, ' '));
  EXPECT_EQ(back.blockCount, "3     ");
  EXPECT_EQ(back.conference, 0x0102);
  EXPECT_EQ(back.logicalNumber, 7);
  EXPECT_EQ(back.networkTag, '*');
  // Encoding the padded texts gives the same bytes as the short ones did, so decode followed by
  // encode changes nothing.
  encode(back, bytes.data());
  EXPECT_EQ(bytes, expected);
}

// With no NUL in the block, a field must stop at its width and not run on into the next one.
TEST(QwkBlockTest, FieldsHaveNoTerminator) {
  Bytes b(128, 'x');
  QwkBlock q;
  decode(b.data(), &q);
  EXPECT_EQ(q.to, std::string(25, 'x'));
  EXPECT_EQ(q.time, "xxxxx");
}

TEST(RemoteMailMapTest, EncodesSerialAndLocalBases) {
  RemoteMailMap m;
  m.serialNumber = 1990010001;
  // A descending pattern gives each base its own value, so a shifted or reversed copy would show.
  for (int i = 0; i < 256; ++i) m.localBase[i] = static_cast<uint8_t>(255 - i);
  Bytes expected(260, 0);
  // 1990010001 is 0x769D2491, stored low byte first.
  put(expected, 0, {0x91, 0x24, 0x9D, 0x76});
  for (int i = 0; i < 256; ++i) expected[4 + i] = static_cast<uint8_t>(255 - i);
  Bytes bytes(RemoteMailMap::kSize, 0);
  encode(m, bytes.data());
  EXPECT_EQ(bytes, expected);
  RemoteMailMap back;
  decode(expected.data(), &back);
  EXPECT_EQ(back.serialNumber, 1990010001u);
  EXPECT_EQ(back.localBase, m.localBase);
}

TEST(MsgPtrFileTest, EntryOfGroupAndLetterLiesAtItsOffset) {
  MsgPtrFile f;
  f.groups[0].entries[0] = "C1F1059F3B";
  f.groups[254].entries[25] = "0123456789";
  Bytes expected(66300, 0);
  putChars(expected, 0, "C1F1059F3B");
  // 66040 + 250 = 66290, so this entry takes the last 10 bytes of the file.
  putChars(expected, 254 * 260 + 25 * 10, "0123456789");
  // The 0xEE fill shows that encode writes every byte: empty entries must come out as NULs, not be
  // left alone.
  Bytes bytes(MsgPtrFile::kSize, 0xEE);
  encode(f, bytes.data());
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(msgPtrOffset(255, 'Z'), 254u * 260 + 250);
  EXPECT_EQ(msgPtrOffset(2, 'B'), 270u);

  MsgPtrFile back;
  decode(expected.data(), &back);
  EXPECT_EQ(back.groups[254].entries[25], "0123456789");
  // An unused entry decodes to ten NULs and not to an empty string, so empty() does not detect it.
  EXPECT_EQ(back.groups[1].entries[1], std::string(10, '\0'));
}

TEST(QwkBlockTest, TextBlockCountAsTheImporterReadsIt) {
  // In "2x9" the number ends at the "x", so 2 blocks less the header leave 1.
  const std::pair<const char*, int64_t> cases[] = {
      {"3     ", 2}, {"  1 2 ", 11}, {"1     ", 0}, {"0     ", 0},
      {"      ", 0}, {"-4    ", 0},  {"+3    ", 2}, {"2x9   ", 1},
  };
  for (const auto& [field, expected] : cases) {
    QwkBlock header;
    header.blockCount = field;
    EXPECT_EQ(textBlockCount(header), expected) << '"' << field << '"';
  }
}

TEST(MsgPtrFileTest, PointerAndEntryConvert) {
  EXPECT_EQ(pointerFromEntry('B', "C1F1059F3B"), "BC1F1059.F3B");
  EXPECT_EQ(entryFromPointer("BC1F1059.F3B"), "C1F1059F3B");
}

}  // namespace
}  // namespace brv
