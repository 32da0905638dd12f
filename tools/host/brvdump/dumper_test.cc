/*
 * Checks dumpFile from raw bytes to finished output. The tests build small files in memory, with
 * the record encoders or byte by byte, and search the text or JSON for the expected pieces.
 * Between them they cover torn files, escaping, descrambling, numbering, message text keys and QWK
 * packets.
 */
#include "tools/host/brvdump/dumper.h"

#include <gtest/gtest.h>

#include "hostdata/message_text.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/qwk_block.h"
#include "hostdata/remote_mail_map.h"
#include "hostdata/scramble_key.h"
#include "hostdata/user_record.h"

namespace brv::dump {
namespace {

// Expects success, so a test of a refused file has to call dumpFile itself. The fixed name "F" is
// what the expected strings contain.
std::string dump(const std::vector<uint8_t>& bytes, FileKind kind, Format format,
                 DumpOptions options = {}) {
  DumpOutput out(format, "F", kindInfo(kind).typeName);
  EXPECT_TRUE(dumpFile(bytes, kind, options, &out));
  return out.text();
}

TEST(DumperTest, TornFileShowsItsWholeRecordsAndSaysSo) {
  // Two whole records and a torn end: 2 * 260 + 10 = 530 bytes.
  std::vector<uint8_t> bytes(RemoteMailMap::kSize * 2 + 10, 0);
  // Fields are set by their byte place: serialNumber starts at 0 with its low byte first, and
  // localBase starts at 4. Adding kSize reaches the same field of the second record.
  bytes[0] = 1;
  bytes[4] = 7;
  bytes[RemoteMailMap::kSize] = 2;
  std::string text = dump(bytes, FileKind::remoteMailMap, Format::text);
  EXPECT_NE(text.find("F: rmail, 530 bytes, 2 records of 260 bytes\n"), std::string::npos);
  EXPECT_NE(text.find("note: the size is not a whole number of 260-byte records: "
                      "10 bytes after record 1 are not shown\n"),
            std::string::npos);
  EXPECT_NE(text.find("record 0 (offset 0)\n  serialNumber: 1\n  localBase: 7 0 0"),
            std::string::npos);
  EXPECT_NE(text.find("record 1 (offset 260)\n  serialNumber: 2\n"), std::string::npos);
  // The ten bytes left over must not appear as a third record.
  EXPECT_EQ(text.find("record 2"), std::string::npos);
}

TEST(DumperTest, JsonLinesCarryTheSameFields) {
  UserRecord user;
  // The literal is split because a hex escape takes all hex digits that follow: in "\xE9E" the
  // last E would become part of the number.
  user.lastName =
      "L\xE9"
      "E";
  user.firstName = "ANN \"Q\"";
  std::vector<uint8_t> bytes(UserRecord::kSize);
  encode(user, bytes.data());
  std::string json = dump(bytes, FileKind::user, Format::json);
  EXPECT_EQ(json.substr(0, json.find('\n')),
            "{\"file\":\"F\",\"type\":\"user\",\"size\":1484,\"recordSize\":"
            "1484,\"records\":1}");
  EXPECT_NE(json.find("{\"file\":\"F\",\"type\":\"user\",\"user\":0,\"offset\":0,"
                      "\"userNumber\":0,\"lastName\":\"L\\u00e9E\","
                      "\"firstName\":\"ANN \\\"Q\\\"\""),
            std::string::npos);
  std::string text = dump(bytes, FileKind::user, Format::text);
  EXPECT_NE(text.find("  lastName: \"L\\xE9E\"\n"), std::string::npos);
}

TEST(DumperTest, GroupRecordsAreDescrambledAndNumberedFromOne) {
  MsgBaseRecord group;
  group.baseName = "Chat";
  std::vector<uint8_t> bytes(MsgBaseRecord::kSize);
  encode(group, bytes.data());
  // Brings the encoded record into the form the file has on disk. The dump applies the same XOR
  // again, which restores the plain bytes.
  xorWithScrambleKey(bytes.data(), bytes.size());
  std::string text = dump(bytes, FileKind::msgBase, Format::text);
  EXPECT_NE(text.find("group 1 (offset 0)\n  baseName: \"Chat\"\n"), std::string::npos);
}

TEST(DumperTest, MessageTextIsUnscrambledWithTheGuessedOrTheGivenKey) {
  uint32_t serial = 1990010001;
  std::string stored = scrambleMessageText("Hi\r\nthere\r\n", messageTextKey(serial));
  std::vector<uint8_t> bytes(stored.begin(), stored.end());
  std::string expected = "  scrambled: 1\n  key: 21\n  lines:\n    \"Hi\"\n    \"there\"\n";
  // No serial number is given here, so the key has to be found from the closing CR LF; the second
  // dump derives it from the serial number. Both must show the same key and lines.
  EXPECT_NE(dump(bytes, FileKind::messageText, Format::text).find(expected), std::string::npos);
  DumpOptions options;
  options.serialNumber = serial;
  EXPECT_NE(dump(bytes, FileKind::messageText, Format::text, options).find(expected),
            std::string::npos);
  // A text that is not scrambled has no key field: "lines" follows "scrambled" directly.
  std::string plain = "Hi\r\n";
  EXPECT_NE(dump({plain.begin(), plain.end()}, FileKind::messageText, Format::json)
                .find("\"scrambled\":0,\"lines\":[\"Hi\"]}"),
            std::string::npos);
}

TEST(DumperTest, ScrambledTextWithoutAKnownKeyIsRefused) {
  std::vector<uint8_t> bytes = {0xFF, 'a', 'b', 'c'};
  // 'b' is 0x62, and 0x62 ^ 0x0D is 0x6F, so the last two bytes differ by 0x0D. CR and LF differ
  // by 0x0D ^ 0x0A = 0x07, and XORing both bytes with one key cannot change their difference.
  bytes[3] = static_cast<uint8_t>(bytes[2] ^ 0x0D);  // no key gives CR LF
  DumpOutput out(Format::text, "F", "text");
  EXPECT_FALSE(dumpFile(bytes, FileKind::messageText, {}, &out));
  EXPECT_NE(out.text().find("its key is unknown"), std::string::npos);
}

// `count` is the header's block count as text and includes the header itself: "2" is a header with
// one block of text, "1" a header alone.
std::vector<uint8_t> qwkBlock(const std::string& to, const char* count) {
  QwkBlock b;
  b.status = ' ';
  b.to = to;
  b.blockCount = count;
  b.conference = 3;
  std::vector<uint8_t> bytes(QwkBlock::kSize);
  encode(b, bytes.data());
  return bytes;
}

TEST(DumperTest, QwkMessagesShowHeaderAndText) {
  // The packet header fills the first block, padded with spaces that the expected "MYBBS" does not
  // show.
  std::vector<uint8_t> bytes(128, ' ');
  std::string id = "MYBBS";
  std::copy(id.begin(), id.end(), bytes.begin());
  std::vector<uint8_t> first = qwkBlock("ANN", "2");
  bytes.insert(bytes.end(), first.begin(), first.end());
  std::vector<uint8_t> text(128, ' ');
  // 0xE3 ends each line of the message. The literal is split since the B of "Bye" would otherwise
  // be read as a hex digit.
  std::string lines =
      "Hello\xE3"
      "Bye\xE3";
  std::copy(lines.begin(), lines.end(), text.begin());
  bytes.insert(bytes.end(), text.begin(), text.end());
  std::vector<uint8_t> second = qwkBlock("BOB", "1");
  bytes.insert(bytes.end(), second.begin(), second.end());
  std::string json = dump(bytes, FileKind::qwk, Format::json);
  EXPECT_NE(json.find("\"block\":0,\"offset\":0,\"packetHeader\":\"MYBBS\"}"), std::string::npos);
  EXPECT_NE(json.find("\"message\":1,\"offset\":128,\"status\":\" \""), std::string::npos);
  EXPECT_NE(json.find("\"conference\":3"), std::string::npos);
  EXPECT_NE(json.find("\"text\":[\"Hello\",\"Bye\"]}"), std::string::npos);
  // The first message starts at 128 and takes two blocks, so the second must start at 128 + 2 *
  // 128 = 384.
  EXPECT_NE(json.find("\"message\":2,\"offset\":384,"), std::string::npos);
}

}  // namespace
}  // namespace brv::dump
