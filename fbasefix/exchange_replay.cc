#include "fbasefix/exchange_replay.h"

#include <algorithm>
#include <cstddef>

namespace brv {
namespace {

// One table entry: key in bits 32-47, "took part in an exchange" in bit 16,
// original position in bits 0-15. Comparing an entry with a key alone
// (low bits clear) compares the keys.
constexpr uint64_t kMovedBit = uint64_t{1} << 16;
constexpr uint64_t kKeyBits = uint64_t{0xFFFF} << 32;
constexpr size_t kBlock = 64;

uint64_t entryKey(uint64_t entry) { return entry & kKeyBits; }

// The tables while the exchanges are played. blockMin[b] is never more
// than the smallest key in block b: an exchange only raises the key at its
// position, so a block whose bound is not below the held key holds no
// smaller key and is stepped over whole.
class ExchangeTables {
 public:
  explicit ExchangeTables(const std::vector<uint16_t>& keys)
      : n_(keys.size()), entries_(n_), blockMin_((n_ + kBlock - 1) / kBlock, kKeyBits) {
    for (size_t i = 0; i < n_; ++i) {
      entries_[i] = uint64_t{keys[i]} << 32 | i;
      uint64_t& bound = blockMin_[i / kBlock];
      bound = std::min(bound, entryKey(entries_[i]));
    }
  }

  // One outer step: every later key smaller than the held one is exchanged
  // with it, in ascending order; the entry held at the end goes to d.
  void step(size_t d) {
    uint64_t held = entries_[d];
    for (size_t i = d + 1; i < n_;) {
      size_t b = i / kBlock;
      size_t end = std::min(n_, (b + 1) * kBlock);
      bool wholeBlock = i == b * kBlock;
      if (!wholeBlock || blockMin_[b] < entryKey(held)) {
        uint64_t least = exchangeWithin(i, end, &held);
        if (wholeBlock) blockMin_[b] = least;
      }
      i = end;
    }
    entries_[d] = held;
  }

  void fill(SortPlan* plan, std::vector<uint16_t>& keys) const {
    plan->origin.resize(n_);
    plan->moved.assign(n_, 0);
    for (size_t p = 0; p < n_; ++p) {
      uint16_t origin = static_cast<uint16_t>(entries_[p]);
      plan->origin[p] = origin;
      plan->moved[origin] = (entries_[p] & kMovedBit) != 0;
      keys[p] = static_cast<uint16_t>(entries_[p] >> 32);
      if (origin != p) ++plan->changedPositions;
    }
  }

 private:
  // Exchanges each entry of [i, end) whose key is smaller than the held
  // one with it. Written without branches: which way a comparison goes is
  // hard to guess. Returns the smallest key left in the range.
  uint64_t exchangeWithin(size_t i, size_t end, uint64_t* heldEntry) {
    uint64_t held = *heldEntry;
    uint64_t least = kKeyBits;
    uint64_t* entries = entries_.data();
    for (; i < end; ++i) {
      uint64_t entry = entries[i];
      uint64_t smaller = 0 - static_cast<uint64_t>(entry < (held & kKeyBits));
      uint64_t placed = entry ^ ((entry ^ (held | kMovedBit)) & smaller);
      held ^= (held ^ (entry | kMovedBit)) & smaller;
      entries[i] = placed;
      uint64_t placedKey = placed & kKeyBits;
      least = placedKey < least ? placedKey : least;
    }
    *heldEntry = held;
    return least;
  }

  size_t n_;
  std::vector<uint64_t> entries_;
  std::vector<uint64_t> blockMin_;
};

}  // namespace

SortPlan replayExchanges(std::vector<uint16_t>& keys) {
  ExchangeTables tables(keys);
  for (size_t d = 0; d + 1 < keys.size(); ++d) tables.step(d);
  SortPlan plan;
  tables.fill(&plan, keys);
  return plan;
}

}  // namespace brv
