// The date sort's exchange procedure played on the in-memory key table: for
// each position d, every later key that is smaller than the key at d is
// exchanged with it, in ascending order. The result is that procedure's
// exact order, equal keys included (keys 5, 5, 3 end as 3, second, first).
#pragma once

#include <cstdint>
#include <vector>

namespace brv {

struct SortPlan {
  // origin[p]: the position the record at position p had before the sort.
  std::vector<uint32_t> origin;
  // moved[r]: 1 when the record first at position r took part in any
  // exchange, so its position byte is rewritten even if it came back.
  std::vector<uint8_t> moved;
  // Positions whose record changed (origin[p] != p).
  uint32_t changedPositions = 0;
};

// Plays the exchanges on `keys` (one per record, any number of records);
// `keys` ends up sorted.
SortPlan replayExchanges(std::vector<uint16_t>& keys);

}  // namespace brv
