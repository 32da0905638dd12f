#include "fbasefix/exchange_replay.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fbasefix/queue_order.h"

namespace brv {

// How the exchange procedure treats the records of one key v, seen from the
// records with a key not above v (larger keys never decide where these go):
//  - Step d exchanges along the chain of running minima from d. A record of
//    key v is on that chain only while it is the first record of key <= v
//    in the rest of the table; it then moves to the place of the first
//    smaller record after it.
//  - So while smaller keys remain, the records of key v that stand before
//    the first smaller one form a queue: each step that finds that queue
//    non-empty moves its front to its back; each step also passes one
//    smaller record, and the records of key v behind it join the queue.
//  - Once every smaller key is placed, the queue's records are placed in
//    its order. Each step removes the first table place that holds a key
//    <= v, so the place of the j-th record of key v at that moment is the
//    (k + j)-th of the original places holding keys <= v (k: records of a
//    smaller key). It is then at its final place, untouched, exactly when
//    the first k + j + 1 records of the table all had keys <= v.
// This gives the order and the "took part in an exchange" marks without
// playing the exchanges or the queue's moves (queue_order.h), in
// O(n log n) whatever the spread of equal keys.
namespace {

// Counts, for every record, the records of a smaller key before it.
class SmallerBefore {
 public:
  explicit SmallerBefore(size_t n) : tree_(n + 1, 0) {}
  void add(size_t position) {
    for (size_t i = position + 1; i < tree_.size(); i += i & (0 - i)) ++tree_[i];
  }
  uint32_t before(size_t position) const {
    uint32_t count = 0;
    for (size_t i = position; i > 0; i -= i & (0 - i)) count += tree_[i];
    return count;
  }

 private:
  std::vector<uint32_t> tree_;
};

// The records in ascending key order, each key's records in table order:
// a counting sort, as keys are 16-bit.
std::vector<uint32_t> recordsByKey(const std::vector<uint16_t>& keys) {
  std::vector<uint32_t> start(65537, 0);
  for (uint16_t key : keys) ++start[key + 1u];
  for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
  std::vector<uint32_t> byKey(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) byKey[start[keys[i]]++] = static_cast<uint32_t>(i);
  return byKey;
}

}  // namespace

SortPlan replayExchanges(std::vector<uint16_t>& keys) {
  const size_t n = keys.size();
  SortPlan plan;
  plan.origin.resize(n);
  plan.moved.assign(n, 0);
  const std::vector<uint32_t> byKey = recordsByKey(keys);
  // untouchedPrefix: how many leading records have keys <= the current key.
  size_t untouchedPrefix = 0;
  uint16_t prefixMax = 0;
  SmallerBefore smaller(n);
  std::vector<QueueJoin> joins;
  std::vector<uint32_t> order;
  for (size_t first = 0; first < n;) {
    const uint16_t key = keys[byKey[first]];
    size_t last = first;
    while (last < n && keys[byKey[last]] == key) ++last;
    while (untouchedPrefix < n && std::max(prefixMax, keys[untouchedPrefix]) <= key)
      prefixMax = std::max(prefixMax, keys[untouchedPrefix++]);
    const uint32_t k = static_cast<uint32_t>(first);  // records of a smaller key
    joins.clear();
    for (size_t r = first; r < last; ++r) joins.push_back({byKey[r], smaller.before(byKey[r])});
    order.clear();
    queueAfterSteps(joins, k, &order, &plan.moved);
    for (size_t j = 0; j < last - first; ++j) {
      uint32_t record = order[j];
      plan.origin[k + j] = record;
      if (k + j + 1 > untouchedPrefix) plan.moved[record] = 1;
    }
    for (size_t r = first; r < last; ++r) smaller.add(byKey[r]);
    first = last;
  }
  const std::vector<uint16_t> unsorted = keys;
  for (size_t p = 0; p < n; ++p) {
    keys[p] = unsorted[plan.origin[p]];
    if (plan.origin[p] != p) ++plan.changedPositions;
  }
  return plan;
}

}  // namespace brv
