/*
 * Checks the message file layout byte by byte, then the way back through reading and listing. Most
 * tests start from kInput, which parsedInput() turns into a packet with a fixed clock, so the
 * expected bytes never depend on the day of the run. expectedMessage() spells out the first
 * message without using the code under test.
 */
#include "tools/host/qwkpack/qwk_packet.h"

#include <gtest/gtest.h>

#include "tools/host/qwkpack/qwk_input.h"
#include "tools/host/qwkpack/qwk_listing.h"

namespace brv {
namespace {

// Field text blank-padded to its width, as the layout stores it.
std::string padded(const std::string& text, size_t width) {
  // The text must not be longer than the width, or the unsigned subtraction wraps.
  return text + std::string(width - text.size(), ' ');
}

// The blocks of one small message, written down from the layout.
std::string expectedMessage() {
  std::string header;
  header += '*';                          // 0 status
  header += padded("1", 7);               // 1 message number
  header += "12-20-26";                   // 8 date
  header += "14:30";                      // 16 time
  header += padded("ALL", 25);            // 21 to
  header += padded("JOHN Q PUBLIC", 25);  // 46 from
  header += padded("Hi", 25);             // 71 subject
  header += padded("", 12);               // 96 password
  header += padded("", 8);                // 108 reference
  header += padded("2", 6);               // 116 block count
  header += '\xE1';                       // 122 active
  // The length is given because the second byte is NUL and would end the literal. The low byte
  // comes first.
  header += std::string("\x05\x00", 2);   // 123 conference 5
  header += std::string("\x00\x00", 2);   // 125 logical number
  header += std::string(1, '\0');         // 127 network tag
  std::string text = "Hello\xE3World\xE3";
  // The field widths add up to 128. The text takes 5 + 1 + 5 + 1 = 12 bytes, leaving 116 blanks.
  return header + padded(text, 128);
}

QwkInput parsedInput(const std::string& text) {
  QwkInput input;
  DescriptionError error;
  DateTime now;
  // kInput gives no date or time, so these become the "12-20-26" and "14:30" of the expected
  // header.
  now.year = 2026, now.month = 12, now.day = 20, now.hour = 14, now.minute = 30;
  // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns a
  // value.
  EXPECT_TRUE(parseQwkInput(text, now, &input, &error)) << error.line << ": " << error.message;
  return input;
}

// The first message leaves its block count to be computed; the second has no text and gives a
// count with leading blanks, which must come through unchanged.
const char* const kInput =
    "bbs MYBBS\n"
    "message status=* to=ALL from=\"JOHN Q PUBLIC\" subject=Hi conf=5 <<EOF\n"
    "Hello\n"
    "World\n"
    "EOF\n"
    "message to=SYSOP from=ME subject=Empty conf=0x2005 blocks=\"  1\"\n";

TEST(QwkPacket, BuildsTheBlocksOfAMessage) {
  QwkInput input = parsedInput(kInput);
  ASSERT_EQ(input.packet.messages.size(), 2u);
  std::string blocks = qwkMessageBlocks(input.packet.messages[0]);
  ASSERT_EQ(blocks.size(), 256u);
  EXPECT_EQ(blocks, expectedMessage());
}

TEST(QwkPacket, MessageFileStartsWithTheBbsIdBlock) {
  QwkInput input = parsedInput(kInput);
  std::string file = qwkMessageFile(input.packet);
  // One block for the packet header, two for the first message and one for the second.
  ASSERT_EQ(file.size(), 4u * 128);
  EXPECT_EQ(file.substr(0, 128), padded("MYBBS", 128));
  EXPECT_EQ(file.substr(128, 256), expectedMessage());
  // The second message: header only, block count as given, conference
  // 0x2005 little-endian, number 2 by its place in the list.
  std::string second = file.substr(384, 128);
  EXPECT_EQ(second.substr(1, 7), padded("2", 7));
  EXPECT_EQ(second.substr(116, 6), padded("  1", 6));
  EXPECT_EQ(second.substr(123, 2), std::string("\x05\x20", 2));
}

TEST(QwkPacket, TextBlocksPadAndSplitLines) {
  EXPECT_EQ(qwkTextBlocks({}, ' '), "");
  // The line end counts: 127 characters plus one fill a block exactly, while 128 plus one spill
  // into a second.
  EXPECT_EQ(qwkTextBlocks({std::string(127, 'x')}, ' ').size(), 128u);
  EXPECT_EQ(qwkTextBlocks({std::string(128, 'x')}, '\0').size(), 256u);
  EXPECT_EQ(qwkTextBlocks({"a"}, '\0'), std::string("a\xE3") + std::string(126, '\0'));
  // The literal is split before "b", which would otherwise be read as part of the hex escape. The
  // empty line between two line ends is kept, and so are the blanks after "b".
  EXPECT_EQ(qwkTextLines(std::string("a\xE3\xE3") + "b  "),
            (std::vector<std::string>{"a", "", "b  "}));
  EXPECT_EQ(qwkTextLines(std::string("a\xE3") + std::string(5, '\0')),
            (std::vector<std::string>{"a"}));
}

TEST(QwkPacket, ReadsBackWhatItBuilt) {
  QwkInput input = parsedInput(kInput);
  QwkPacket packet;
  std::string error;
  ASSERT_TRUE(readQwkMessageFile(qwkMessageFile(input.packet), &packet, &error)) << error;
  ASSERT_EQ(packet.messages.size(), 2u);
  EXPECT_EQ(packet.messages[0].lines, (std::vector<std::string>{"Hello", "World"}));
  // Fields come back at full width; reading doesn't trim them, the listing does.
  EXPECT_EQ(packet.messages[0].header.from, padded("JOHN Q PUBLIC", 25));
  EXPECT_EQ(packet.messages[1].header.conference, 0x2005);
  EXPECT_TRUE(packet.messages[1].lines.empty());
  // 200 bytes are not a multiple of 128.
  EXPECT_FALSE(readQwkMessageFile(std::string(200, ' '), &packet, &error));
}

TEST(QwkPacket, OverstatedBlockCountTakesWhatIsThere) {
  QwkInput input = parsedInput("bbs X\nmessage blocks=9 <<E\nline\nE\n");
  QwkPacket packet;
  std::string error;
  ASSERT_TRUE(readQwkMessageFile(qwkMessageFile(input.packet), &packet, &error));
  // The file has 3 blocks, so after the header only one is left for a count of 9. The reader takes
  // it and stops.
  ASSERT_EQ(packet.messages.size(), 1u);
  EXPECT_EQ(packet.messages[0].lines, (std::vector<std::string>{"line"}));
}

TEST(QwkPacket, ListingBuildsTheSameFileAgain) {
  QwkInput input = parsedInput(kInput);
  std::string file = qwkMessageFile(input.packet);
  QwkPacket packet;
  std::string error;
  ASSERT_TRUE(readQwkMessageFile(file, &packet, &error));
  std::string listing = listQwkPacket(packet);
  EXPECT_NE(listing.find("from=\"JOHN Q PUBLIC\""), std::string::npos) << listing;
  // The listing names each header field, so no default has to match. The count "  1" survives
  // because it is quoted and only trailing blanks are cut.
  QwkInput again = parsedInput(listing);
  EXPECT_EQ(qwkMessageFile(again.packet), file) << listing;
}

TEST(QwkInput, RefusesBadInput) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"message to=A\n", 1, "no bbs line (the packet's BBS ID)"},
      {"bbs X\nmessage subject=\"a subject of more than 25 chars\"\n", 2,
       "subject holds at most 25 characters"},
      {"bbs X\nmessage conf=70000\n", 2, "conf must lie between 0 and 65535, not 70000"},
      {"bbs X\nmsg to=A\n", 2, "unknown directive \"msg\" (bbs or message)"},
      {"bbs X\nmessage pad=zero\n", 2, "pad must be space or nul, not \"zero\""},
  };
  for (const Case& c : cases) {
    QwkInput input;
    DescriptionError error;
    EXPECT_FALSE(parseQwkInput(c.text, DateTime{}, &input, &error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.message, c.message) << c.text;
  }
}

}  // namespace
}  // namespace brv
