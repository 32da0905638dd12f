/*
 * Checks names, key, scramble and paths against worked values, and the namer against the real
 * clock.
 */
#include "hostdata/message_text.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

DateTime moment(int year, int month, int day, int hour, int minute, int second) {
  DateTime t;
  t.year = static_cast<uint16_t>(year);
  t.month = static_cast<uint8_t>(month);
  t.day = static_cast<uint8_t>(day);
  t.hour = static_cast<uint8_t>(hour);
  t.minute = static_cast<uint8_t>(minute);
  t.second = static_cast<uint8_t>(second);
  return t;
}

TEST(MessageTextTest, TextFileNames) {
  EXPECT_EQ(textFileName('B', moment(1996, 12, 31, 23, 59, 59)), "BC1F1059.F3B");
  // 2024 - 1980 = 44 is hex 2C; midnight gives minute 000, and its zeros keep the name at eleven
  // characters and a dot.
  EXPECT_EQ(textFileName('A', moment(2024, 1, 2, 0, 0, 0)), "A1022C00.000");
  // Month 10 becomes the single digit A, and 01:01 is minute 61, hex 03D, which the dot splits
  // after the 0.
  EXPECT_EQ(textFileName('Z', moment(1980, 10, 9, 1, 1, 5)), "ZA090003.D05");
}

TEST(MessageTextTest, TextKeyIsTheDigitSumModulo256) {
  EXPECT_EQ(messageTextKey(0), 0);
  EXPECT_EQ(messageTextKey(1990010001), 1 + 9 + 9 + 0 + 0 + 1 + 0 + 0 + 0 + 1);
  // The digits add up to 57, so the modulo changes nothing here.
  EXPECT_EQ(messageTextKey(4294967295u), (4 + 2 + 9 + 4 + 9 + 6 + 7 + 2 + 9 + 5) % 256);
}

TEST(MessageTextTest, OneLineMessageScrambled) {
  uint8_t key = 0x15;
  // The complement of 0x15 is 0xEA, used for every second byte.
  std::string stored = scrambleMessageText("Hi\r\n", key);
  std::string expected = {'\xFF', static_cast<char>('H' ^ 0x15), static_cast<char>('i' ^ 0xEA),
                          static_cast<char>('\r' ^ 0x15), static_cast<char>('\n' ^ 0xEA)};
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(unscrambleMessageText(stored, key), "Hi\r\n");
  EXPECT_EQ(unscrambleMessageText("Hi\r\n", key), "Hi\r\n");
}

TEST(MessageTextTest, TextPathPutsTheLetterDirectory) {
  EXPECT_EQ(messageTextPath("C:\\TXT", 'B', "BC1F1059.F3B"), "C:\\TXT\\B\\BC1F1059.F3B");
  EXPECT_EQ(messageTextPath("C:\\TXT\\", 'B', "X.Y"), "C:\\TXT\\B\\X.Y");
}

TEST(MessageTextTest, NamesMadeInOneRunDiffer) {
  TextFileNamer namer;
  std::string first = namer.next('A');
  // Usually asked for within the same second, so this call may wait up to about a second.
  std::string second = namer.next('A');
  EXPECT_NE(first, second);
  EXPECT_EQ(second.size(), 12u);
  EXPECT_EQ(second[8], '.');
}

TEST(MessageTextTest, NamesAreRememberedPerBaseLetter) {
  TextFileNamer namer;
  std::string firstA = namer.next('A');
  // A namer with a single remembered name would forget the first A name here and could give it out
  // again.
  std::string b = namer.next('B');
  std::string secondA = namer.next('A');
  EXPECT_EQ(b[0], 'B');
  EXPECT_NE(firstA, secondA);
  EXPECT_EQ(secondA[0], 'A');
}

}  // namespace
}  // namespace brv
