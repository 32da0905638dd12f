// QwkBlock: a 128-byte QWK message header. ASCII fields are blank-padded
// and not NUL-terminated; they decode as their full width.
//
//   offset  width  field
//   0       1      status ('*' '+' '%' '^': private)
//   1       7      messageNumber
//   8       8      date (MM-DD-YY)
//   16      5      time (HH:MM)
//   21      25     to
//   46      25     from
//   71      25     subject
//   96      12     password
//   108     8      referenceNumber
//   116     6      blockCount (decimal, header included)
//   122     1      active
//   123     2      conference (unsigned 16-bit)
//   125     2      logicalNumber
//   127     1      networkTag
//
// `raw` is kept for the one scheme (see system_record.h); every byte is a
// field, so encode writes all 128.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

void decode(const uint8_t* bytes, QwkBlock* block);
// Text fields are cut or blank-padded to their widths.
void encode(const QwkBlock& block, uint8_t* bytes);

// The text blocks a header announces, as the importer reads blockCount:
// blanks dropped, then its leading decimal, less the header block itself;
// 0 when that leaves nothing.
int64_t textBlockCount(const QwkBlock& header);

}  // namespace brv
