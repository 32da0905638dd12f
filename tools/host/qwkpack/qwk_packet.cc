/*
 * Converts between a QwkPacket and the bytes of a message file, in units of kBlock. Writing goes
 * from lines to padded text blocks, then to a message with its header, then to the file. Reading
 * walks the blocks from header to header, led by each block count.
 */
#include "tools/host/qwkpack/qwk_packet.h"

namespace brv {
namespace {

constexpr size_t kBlock = QwkBlock::kSize;

std::string paddedBlock(std::string text, char pad) {
  // Rounds up: 128 bytes stay one block, 129 become two, and empty text gives none.
  size_t blocks = (text.size() + kBlock - 1) / kBlock;
  text.resize(blocks * kBlock, pad);
  return text;
}

}  // namespace

std::string qwkTextBlocks(const std::vector<std::string>& lines, char pad) {
  std::string text;
  for (const std::string& line : lines) text += line + kQwkLineEnd;
  return paddedBlock(text, pad);
}

std::string qwkMessageBlocks(const QwkMessage& message) {
  std::string text = qwkTextBlocks(message.lines, message.pad);
  // A copy, so that the computed count doesn't reach the caller's message. One text block gives
  // "2", as the header counts too.
  QwkBlock header = message.header;
  if (!message.blockCountGiven) header.blockCount = std::to_string(1 + text.size() / kBlock);
  std::string block(kBlock, '\0');
  encode(header, reinterpret_cast<uint8_t*>(block.data()));
  return block + text;
}

std::string qwkMessageFile(const QwkPacket& packet) {
  std::string file = packet.headerText;
  // Cuts a longer text as well as padding a shorter one.
  file.resize(kBlock, ' ');
  for (const QwkMessage& message : packet.messages) file += qwkMessageBlocks(message);
  return file;
}

std::vector<std::string> qwkTextLines(const std::string& blocks) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = blocks.find(kQwkLineEnd, start)) != std::string::npos; start = end + 1)
    lines.push_back(blocks.substr(start, end - start));
  std::string rest = blocks.substr(start);
  if (rest.find_first_not_of(std::string(" \0", 2)) != std::string::npos) lines.push_back(rest);
  return lines;
}

bool readQwkMessageFile(const std::string& bytes, QwkPacket* packet, std::string* error) {
  if (bytes.empty() || bytes.size() % kBlock != 0) {
    *error = "a message file is a whole number of 128-byte blocks (this one has " +
             std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  packet->headerText = bytes.substr(0, kBlock);
  packet->messages.clear();
  size_t total = bytes.size() / kBlock;
  for (size_t block = 1; block < total;) {
    QwkMessage message;
    decode(reinterpret_cast<const uint8_t*>(bytes.data() + block * kBlock), &message.header);
    // Keeps the count as stored when the packet is written again, even if it doesn't match the
    // text.
    message.blockCountGiven = true;
    size_t textBlocks = static_cast<size_t>(textBlockCount(message.header));
    block++;
    // Keeps the position within the file. With the header last, block equals total and substr()
    // returns an empty string.
    if (textBlocks > total - block) textBlocks = total - block;
    message.lines = qwkTextLines(bytes.substr(block * kBlock, textBlocks * kBlock));
    block += textBlocks;
    packet->messages.push_back(message);
  }
  return true;
}

}  // namespace brv
