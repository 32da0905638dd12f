#include "fbasefix/exchange_replay.h"

#include <algorithm>
#include <cstddef>

namespace brv {
namespace {

constexpr size_t kBlock = 64;

// Smallest key of a block; written as a plain loop so that it vectorises.
uint16_t blockMinimum(const uint16_t* keys) {
  uint16_t least = 0xFFFF;
  for (size_t k = 0; k < kBlock; ++k) least = std::min(least, keys[k]);
  return least;
}

// One outer step of the procedure. The record at d is held in registers:
// each smaller key met is exchanged with it, which is what the exchange of
// positions d and i does. Blocks holding no smaller key are skipped whole.
void exchangeStep(size_t d, std::vector<uint16_t>& keys,
                  std::vector<uint16_t>& origin, std::vector<uint8_t>& moved) {
  const size_t n = keys.size();
  uint16_t heldKey = keys[d];
  uint16_t heldOrigin = origin[d];
  size_t i = d + 1;
  while (i < n) {
    if (i + kBlock <= n && blockMinimum(&keys[i]) >= heldKey) {
      i += kBlock;
      continue;
    }
    size_t end = std::min(n, i + kBlock);
    for (; i < end; ++i) {
      if (keys[i] < heldKey) {
        moved[heldOrigin] = 1;
        moved[origin[i]] = 1;
        std::swap(keys[i], heldKey);
        std::swap(origin[i], heldOrigin);
      }
    }
  }
  keys[d] = heldKey;
  origin[d] = heldOrigin;
}

}  // namespace

SortPlan replayExchanges(std::vector<uint16_t>& keys) {
  SortPlan plan;
  const size_t n = keys.size();
  plan.origin.resize(n);
  plan.moved.assign(n, 0);
  for (size_t i = 0; i < n; ++i) plan.origin[i] = static_cast<uint16_t>(i);
  for (size_t d = 0; d + 1 < n; ++d) exchangeStep(d, keys, plan.origin, plan.moved);
  for (size_t p = 0; p < n; ++p) {
    if (plan.origin[p] != p) ++plan.changedPositions;
  }
  return plan;
}

}  // namespace brv
