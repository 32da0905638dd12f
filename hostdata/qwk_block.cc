/*
 * Converts a QWK message header between its 128 bytes and QwkBlock, and works out how many text
 * blocks follow it. One table of offsets and widths drives the text fields in both directions,
 * while the status, active flag and numbers are handled singly. Decoded texts keep their padding
 * blanks, so textBlockCount has to drop them before it reads the number.
 */
#include "hostdata/qwk_block.h"

#include <cstring>

#include "hostdata/coding.h"
#include "lib/decimal.h"

namespace brv {
namespace {

struct TextField {
  uint32_t offset;
  uint32_t width;
  // Pointer to member, so that one loop can reach each text field by table row.
  std::string QwkBlock::*field;
};

// Together with the single fields below, these rows cover bytes 0 to 127 without a gap, which
// encode relies on because it does not copy `raw`.
constexpr TextField kTextFields[] = {
    {1, 7, &QwkBlock::messageNumber}, {8, 8, &QwkBlock::date},
    {16, 5, &QwkBlock::time},         {21, 25, &QwkBlock::to},
    {46, 25, &QwkBlock::from},        {71, 25, &QwkBlock::subject},
    {96, 12, &QwkBlock::password},    {108, 8, &QwkBlock::referenceNumber},
    {116, 6, &QwkBlock::blockCount},
};

constexpr uint32_t kStatus = 0;
constexpr uint32_t kActive = 122;
constexpr uint32_t kConference = 123;
constexpr uint32_t kLogicalNumber = 125;
constexpr uint32_t kNetworkTag = 127;

}  // namespace

void decode(const uint8_t* bytes, QwkBlock* b) {
  std::memcpy(b->raw.data(), bytes, QwkBlock::kSize);
  b->status = static_cast<char>(bytes[kStatus]);
  for (const TextField& f : kTextFields) {
    b->*f.field = getFixed(bytes + f.offset, f.width);
  }
  b->active = static_cast<char>(bytes[kActive]);
  b->conference = getU16(bytes + kConference);
  b->logicalNumber = getU16(bytes + kLogicalNumber);
  b->networkTag = getU8(bytes + kNetworkTag);
}

void encode(const QwkBlock& b, uint8_t* bytes) {
  bytes[kStatus] = static_cast<uint8_t>(b.status);
  for (const TextField& f : kTextFields) {
    putFixed(bytes + f.offset, f.width, b.*f.field, ' ');
  }
  bytes[kActive] = static_cast<uint8_t>(b.active);
  putU16(bytes + kConference, b.conference);
  putU16(bytes + kLogicalNumber, b.logicalNumber);
  putU8(bytes + kNetworkTag, b.networkTag);
}

int64_t textBlockCount(const QwkBlock& header) {
  std::string digits;
  for (char c : header.blockCount) {
    // Blanks inside the number go too: "  1 2 " becomes "12" and gives 11 text blocks.
    if (c != ' ') digits += c;
  }
  int64_t blocks = leadingDecimal(digits.c_str());
  // A count of 1 is the header alone, so it gives 0, as do zero and negative counts.
  return blocks > 0 ? blocks - 1 : 0;
}

}  // namespace brv
