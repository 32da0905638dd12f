/*
 * Turns a QWK message file into output records. dumpQwkFile shows block 0 as the packet header,
 * then walks the messages: it decodes a header block, reads its block count with qwkBlockCount,
 * limits that to what the file holds and passes the blocks after the header to qwkLines. The count
 * includes the header block itself and is what moves the walk forward.
 */
#include "tools/host/brvdump/qwk_dump.h"

#include <algorithm>

#include "hostdata/qwk_block.h"
#include "tools/host/brvdump/record_fields.h"

namespace brv::dump {
namespace {

constexpr uint32_t kBlock = QwkBlock::kSize;
constexpr char kLineEnd = static_cast<char>(0xE3);

std::string withoutTrailingBlanks(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

// Text blocks: 0xE3 ends each line; the last block's padding is dropped.
std::vector<std::string> qwkLines(const std::vector<uint8_t>& bytes, uint64_t first,
                                  uint64_t count) {
  // The blocks asked for must lie within bytes, which the caller ensures by limiting its count.
  // With count 0 the text is empty and no line results.
  std::string text(bytes.begin() + first * kBlock, bytes.begin() + (first + count) * kBlock);
  std::replace(text.begin(), text.end(), '\0', ' ');
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find(kLineEnd, start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  std::string rest = withoutTrailingBlanks(text.substr(start));
  if (!rest.empty()) lines.push_back(rest);
  return lines;
}

}  // namespace

uint32_t qwkBlockCount(const std::string& field) {
  uint32_t count = 0;
  for (char c : field) {
    if (c == ' ') continue;
    // Any other character makes the whole field invalid. "12 " gives 12, while "1A" and an
    // all-blank field give 0.
    if (c < '0' || c > '9') return 0;
    count = count * 10 + static_cast<uint32_t>(c - '0');
  }
  return count;
}

void dumpQwkFile(const std::vector<uint8_t>& bytes, DumpOutput* out) {
  const uint64_t blocks = bytes.size() / kBlock;
  out->summary(bytes.size(), kBlock, blocks);
  if (bytes.size() % kBlock != 0) {
    out->note("the size is not a whole number of 128-byte blocks: " +
              std::to_string(bytes.size() % kBlock) + " bytes at the end are not shown");
  }
  if (blocks == 0) return;
  FieldList header;
  header.text("packetHeader",
              withoutTrailingBlanks(std::string(bytes.begin(), bytes.begin() + kBlock)));
  out->record("block", 0, 0, header);
  uint64_t message = 1;
  for (uint64_t block = 1; block < blocks; ++message) {
    QwkBlock qwk;
    decode(bytes.data() + block * kBlock, &qwk);
    uint64_t count = qwkBlockCount(qwk.blockCount);
    if (count == 0) {
      out->note("block " + std::to_string(block) + " has no valid block count; taken as 1");
      // A count of 0 would leave block where it is, and the loop would not end.
      count = 1;
    }
    // With 5 blocks in the file and a header at block 3, a claim of 4 is cut to 2: the header and
    // one text block.
    if (count > blocks - block) {
      out->note("message " + std::to_string(message) + " claims " + std::to_string(count) +
                " blocks; the file holds " + std::to_string(blocks - block));
      count = blocks - block;
    }
    FieldList fields = fieldsOf(qwk);
    fields.lines("text", qwkLines(bytes, block + 1, count - 1));
    out->record("message", message, block * kBlock, fields);
    block += count;
  }
}

}  // namespace brv::dump
