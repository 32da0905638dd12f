/*
 * Checks how message blocks become lines and then the stored text. The helpers end lines with 0xE3
 * and fill up to whole 128-byte blocks; the tests load the result and either step through
 * nextLine, comparing bytes taken and line, or render the whole text. Padding comes back as extra
 * lines, so the tests that know the full text compare only the beginning of the rendered file.
 */
#include "reppost/text_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostdata/message_text.h"

namespace brv {
namespace {

std::vector<uint8_t> blocksOf(const std::string& text) {
  std::vector<uint8_t> blocks(text.begin(), text.end());
  // Rounds up to whole blocks: 206 bytes give (206 + 127) / 128 * 128 = 256, and an exact multiple
  // stays as it is.
  blocks.resize((blocks.size() + 127) / 128 * 128, ' ');
  return blocks;
}

std::string lines(size_t count, const std::string& line) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += line + "\xE3";
  return text;
}

TEST(TextLoader, NextLinePieces) {
  // "end" needs its own literal, since a hex escape directly before it would take the "e" as
  // another digit.
  std::string text = std::string(200, 'x') + "\xE3\xE3" + "end\xE3";
  std::vector<uint8_t> blocks = blocksOf(text);
  MessageText loaded;
  loaded.load(blocks.data(), blocks.size() / 128);
  char line[129];
  EXPECT_EQ(loaded.nextLine(line), 128);
  EXPECT_EQ(std::string(line), std::string(128, 'x'));
  // The first call stopped at 128 characters with no line end, so this one takes the other 72 and
  // their 0xE3.
  EXPECT_EQ(loaded.nextLine(line), 73);
  EXPECT_EQ(std::string(line), std::string(72, 'x'));
  EXPECT_EQ(loaded.nextLine(line), 1);  // two 0xE3 in a row
  EXPECT_EQ(std::string(line), "");
  EXPECT_EQ(loaded.nextLine(line), 4);
  EXPECT_EQ(std::string(line), "end");
}

TEST(TextLoader, ZeroBytesBecomeBlanks) {
  std::vector<uint8_t> blocks(128, 0);
  blocks[0] = 'a';
  blocks[1] = 0xE3;
  MessageText loaded;
  loaded.load(blocks.data(), 1);
  char line[129];
  EXPECT_EQ(loaded.nextLine(line), 2);
  // Left as zeros, these 126 bytes would end the reading here with 0.
  EXPECT_EQ(loaded.nextLine(line), 126);
  EXPECT_EQ(std::string(line), std::string(126, ' '));
  EXPECT_EQ(loaded.nextLine(line), 0);
}

TEST(TextLoader, RendersCutLinesWithCrLf) {
  std::string text = std::string(79, 'a') + "\xE3" + std::string(80, 'b') + "\xE3" +
                     std::string(200, 'c') + "\xE3";
  std::vector<uint8_t> blocks(text.begin(), text.end());
  // The text is 80 + 81 + 201 = 362 bytes, so 22 line ends fill it up to 384.
  blocks.resize(3 * 128, 0xE3);  // the padding gives empty lines
  MessageText loaded;
  loaded.load(blocks.data(), 3);
  std::string file = renderTextFile(&loaded, false, 0);
  // The 200 c's arrive as 128 and 72; the first piece loses 49 characters to the cut, the second
  // is kept whole.
  std::string expected = std::string(79, 'a') + "\r\n" + std::string(79, 'b') + "\r\n" +
                         std::string(79, 'c') + "\r\n" + std::string(72, 'c') + "\r\n";
  ASSERT_GE(file.size(), expected.size());
  EXPECT_EQ(file.substr(0, expected.size()), expected);
}

TEST(TextLoader, ScrambledIsOneByteLongerAndReadsBack) {
  std::vector<uint8_t> blocks = blocksOf("Hi\xE3");
  MessageText plain, scrambled;
  plain.load(blocks.data(), 1);
  scrambled.load(blocks.data(), 1);
  std::string p = renderTextFile(&plain, false, 0);
  std::string s = renderTextFile(&scrambled, true, 37);
  EXPECT_EQ(s.size(), p.size() + 1);
  EXPECT_EQ(static_cast<uint8_t>(s[0]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(s[1]), 'H' ^ 37);
  // The second byte takes the key's complement. `~37` is an int with its high bits set, so it is
  // cut to a byte first.
  EXPECT_EQ(static_cast<uint8_t>(s[2]), 'i' ^ static_cast<uint8_t>(~37));
  EXPECT_EQ(unscrambleMessageText(s, 37), p);
}

TEST(TextLoader, LongMessagesAreHeldWhole) {
  // 400 lines of 61 bytes are 24400 bytes, padded to 191 blocks.
  std::vector<uint8_t> blocks = blocksOf(lines(400, std::string(60, 'm')));
  ASSERT_GT(blocks.size() / 128, 156u);  // more than 20000 bytes
  MessageText loaded;
  loaded.load(blocks.data(), blocks.size() / 128);
  std::string expected;
  for (int i = 0; i < 400; ++i) expected += std::string(60, 'm') + "\r\n";
  std::string file = renderTextFile(&loaded, false, 0);
  // The 48 blanks of padding make one more line after the expected text.
  EXPECT_EQ(file.substr(0, expected.size()), expected);
}

}  // namespace
}  // namespace brv
