// What a run has learnt of the stored message texts the duplicate check
// looked at, by the index of the record in its MSG.DAT: the size of each
// text and a digest of its bytes, so that a run reads each stored text at
// most once to rule it out. A digest only rules a text
// out: one whose digest equals the message's is compared byte for byte
// before the message counts as stored, so no clash of digests ever skips a
// message.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace brv {

using TextDigestFunction = uint64_t (*)(const std::string& bytes);

// FNV-1a over the bytes: cheap, and a clash only costs one closer look.
uint64_t textDigest(const std::string& bytes);

class TextDigests {
 public:
  explicit TextDigests(TextDigestFunction digest = textDigest) : digest_(digest) {}

  uint64_t digestOf(const std::string& bytes) const { return digest_(bytes); }

  // False when the text of record `index` is known and differs from a text
  // of `size` bytes with `digest`: its size or its digest tells them apart.
  // True when it may be the same, or is not known yet: its bytes must be
  // looked at.
  bool mayBeSame(uint32_t index, uint32_t size, uint64_t digest) const;

  // What the text of record `index` holds, as read.
  void remember(uint32_t index, const std::string& bytes);
  // A text too large to be held for a look: only its size rules it out.
  void rememberSize(uint32_t index, uint32_t size);
  // The records are no longer where they were (the file was rewritten).
  void forget() { known_.clear(); }

 private:
  struct Known {
    uint32_t size;
    bool digested;
    uint64_t digest;
  };
  TextDigestFunction digest_;
  std::unordered_map<uint32_t, Known> known_;
};

}  // namespace brv
