#include "hostdata/qwk_block.h"

#include "hostdata/record_layout_coding.h"
#include "lib/decimal.h"

namespace brv {

void decode(const uint8_t* bytes, QwkBlock* b) { decodeFields(kQwkBlockFields, bytes, b); }

void encode(const QwkBlock& b, uint8_t* bytes) { encodeFields(kQwkBlockFields, b, bytes); }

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
