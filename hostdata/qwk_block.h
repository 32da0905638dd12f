// QwkBlock: a 128-byte QWK message header; kQwkBlockFields below is its
// layout. ASCII fields are blank-padded and not NUL-terminated; they decode
// as their full width. Every byte is a field.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"

namespace brv {

struct QwkBlock {
  static constexpr uint32_t kSize = 128;

  char status = ' ';
  std::string messageNumber;
  std::string date;
  std::string time;
  std::string to;
  std::string from;
  std::string subject;
  std::string password;
  std::string referenceNumber;
  std::string blockCount;
  char active = ' ';
  uint16_t conference = 0;
  uint16_t logicalNumber = 0;
  uint8_t networkTag = 0;

  std::array<uint8_t, kSize> raw{};
};

inline constexpr std::array kQwkBlockFields{
    field("status", 0, &QwkBlock::status),  // '*' '+' '%' '^': private
    field("messageNumber", 1, 7, &QwkBlock::messageNumber).fixedWidth(' '),
    field("date", 8, 8, &QwkBlock::date).fixedWidth(' '),   // MM-DD-YY
    field("time", 16, 5, &QwkBlock::time).fixedWidth(' '),  // HH:MM
    field("to", 21, 25, &QwkBlock::to).fixedWidth(' '),
    field("from", 46, 25, &QwkBlock::from).fixedWidth(' '),
    field("subject", 71, 25, &QwkBlock::subject).fixedWidth(' '),
    field("password", 96, 12, &QwkBlock::password).fixedWidth(' '),
    field("referenceNumber", 108, 8, &QwkBlock::referenceNumber).fixedWidth(' '),
    // decimal, the header block included
    field("blockCount", 116, 6, &QwkBlock::blockCount).fixedWidth(' '),
    field("active", 122, &QwkBlock::active),
    field("conference", 123, &QwkBlock::conference),
    field("logicalNumber", 125, &QwkBlock::logicalNumber),
    field("networkTag", 127, &QwkBlock::networkTag),
};
static_assert(layoutIsSound(kQwkBlockFields, QwkBlock::kSize));

void decode(const uint8_t* bytes, QwkBlock* block);
// Text fields are cut or blank-padded to their widths.
void encode(const QwkBlock& block, uint8_t* bytes);

// The text blocks a header announces, as the importer reads blockCount:
// blanks dropped, then its leading decimal, less the header block itself;
// 0 when that leaves nothing.
int64_t textBlockCount(const QwkBlock& header);

}  // namespace brv
