#include "tests/cmd/imploded_member.h"

#include <vector>

namespace brv::testing {
namespace {

// A tree description: its byte count less one, then bytes of (values of
// this length - 1) << 4 | (bit length - 1): 4 x 16 codes of 6 bits.
const char kSixBitTree[] = "\x03\xF5\xF5\xF5\xF5";

// Each literal is a 1 bit and its 8 bits, the stream read low bit first.
std::string literalBits(const std::string& text) {
  std::vector<bool> bits;
  for (unsigned char byte : text) {
    bits.push_back(true);
    for (int i = 0; i < 8; ++i) bits.push_back((byte >> i) & 1);
  }
  std::string packed((bits.size() + 7) / 8, '\0');
  for (size_t i = 0; i < bits.size(); ++i)
    if (bits[i]) packed[i / 8] = static_cast<char>(packed[i / 8] | (1 << (i % 8)));
  return packed;
}

}  // namespace

RawMember implodedMember(const std::string& name, const std::string& text) {
  RawMember member = storedMember(name, text);
  member.method = 6;
  member.packed = std::string(kSixBitTree, 5) + std::string(kSixBitTree, 5) + literalBits(text);
  return member;
}

}  // namespace brv::testing
