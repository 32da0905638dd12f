/*
 * Remembers stored texts by record index and rules out those that differ from a new text, by size
 * first and by digest where one was taken.
 */
#include "reppost/text_digests.h"

namespace brv {

uint64_t textDigest(const std::string& bytes) {
  uint64_t hash = 1469598103934665603ull;
  // Taking the bytes as unsigned keeps those above 127 from being sign-extended into the hash; the
  // product wraps modulo 2^64.
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

bool TextDigests::mayBeSame(uint32_t index, uint32_t size, uint64_t digest) const {
  auto found = known_.find(index);
  if (found == known_.end()) return true;
  const Known& known = found->second;
  return known.size == size && (!known.digested || known.digest == digest);
}

void TextDigests::remember(uint32_t index, const std::string& bytes) {
  known_[index] = {static_cast<uint32_t>(bytes.size()), true, digest_(bytes)};
}

void TextDigests::rememberSize(uint32_t index, uint32_t size) { known_[index] = {size, false, 0}; }

}  // namespace brv
