/*
 * Checks the number and text coders on small byte arrays, comparing whole arrays where a write
 * must leave neighbouring bytes alone. The text cases cover a slot with a NUL, one without, one
 * too narrow for its text and one of width 0.
 */
#include "hostdata/coding.h"

#include <gtest/gtest.h>

#include "hostdata/test_bytes.h"

namespace brv {
namespace {

using testing::Bytes;

TEST(CodingTest, NumbersAreLittleEndian) {
  // 2 + 4 + 4 + 1 bytes: the four numbers fill the array exactly.
  Bytes b(11, 0);
  putU16(b.data(), 0x1234);
  putU32(b.data() + 2, 0x89ABCDEF);
  putI32(b.data() + 6, -2);
  putI8(b.data() + 10, -1);
  EXPECT_EQ(b, (Bytes{0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(getU16(b.data()), 0x1234);
  EXPECT_EQ(getU32(b.data() + 2), 0x89ABCDEFu);
  EXPECT_EQ(getI32(b.data() + 6), -2);
  EXPECT_EQ(getI8(b.data() + 10), -1);
}

TEST(CodingTest, TextStopsAtNulOrAtTheSlotWidth) {
  Bytes b = {'A', 'B', 0, 'C', 'D', 'E', 'F'};
  EXPECT_EQ(getText(b.data(), 5), "AB");
  EXPECT_EQ(getText(b.data() + 3, 3), "CDE");  // no NUL inside the slot
  EXPECT_EQ(getText(b.data() + 2, 0), "");
}

TEST(CodingTest, PutTextWritesNulAndKeepsTheBytesAfterIt) {
  Bytes b = {'x', 'x', 'x', 'x', 'x'};
  putText(b.data(), 5, "AB");
  EXPECT_EQ(b, (Bytes{'A', 'B', 0, 'x', 'x'}));
}

TEST(CodingTest, PutTextCutsALongTextToLeaveRoomForTheNul) {
  Bytes b(4, 0xEE);
  putText(b.data(), 4, "ABCDEF");
  EXPECT_EQ(b, (Bytes{'A', 'B', 'C', 0}));
}

TEST(CodingTest, PutTextLeavesASlotThatHoldsTheTextAlone) {
  Bytes b = {'A', 'B', 'C'};  // full slot, no NUL, as the host may leave it
  putText(b.data(), 3, getText(b.data(), 3));
  EXPECT_EQ(b, (Bytes{'A', 'B', 'C'}));
}

TEST(CodingTest, FixedFieldsArePaddedAndKeepEveryByte) {
  Bytes b(5, 0);
  putFixed(b.data(), 5, "AB", ' ');
  EXPECT_EQ(b, (Bytes{'A', 'B', ' ', ' ', ' '}));
  // Rewrites three bytes; the last two blanks are still those of the first call.
  putFixed(b.data(), 3, "ABCDE", ' ');
  EXPECT_EQ(getFixed(b.data(), 5), "ABC  ");
  Bytes withNul = {'A', 0, 'B'};
  // The length 3 keeps the expected string from ending at its inner NUL.
  EXPECT_EQ(getFixed(withNul.data(), 3), std::string("A\0B", 3));
}

}  // namespace
}  // namespace brv
