#include "tests/reppost/qwk_message_file.h"

#include "hostdata/qwk_block.h"

namespace brv::testing {

std::string textBlocks(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\xE3";
  text.resize((text.size() + 127) / 128 * 128, ' ');
  return text;
}

std::string qwkMessageFile(const std::string& bbsId, const std::vector<QwkMessage>& messages) {
  std::string file = bbsId;
  file.resize(128, ' ');
  for (const QwkMessage& m : messages) {
    std::string text = textBlocks(m.lines);
    QwkBlock block;
    block.status = m.status;
    block.messageNumber = "1";
    block.date = m.date;
    block.time = m.time;
    block.to = m.to;
    block.from = m.from;
    block.subject = m.subject;
    block.blockCount = m.blockCount.empty() ? std::to_string(text.size() / 128 + 1) : m.blockCount;
    block.active = static_cast<char>(0xE1);
    block.conference = m.conference;
    uint8_t bytes[QwkBlock::kSize] = {};
    encode(block, bytes);
    file.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
    file += text;
  }
  return file;
}

}  // namespace brv::testing
