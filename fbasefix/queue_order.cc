#include "fbasefix/queue_order.h"

#include <cstddef>

namespace brv {
namespace {

// Places 0 to size - 1, each free until taken: `take(k)` takes the k-th
// free place (from 0) in O(log size).
class FreePlaces {
 public:
  explicit FreePlaces(size_t size) : tree_(size + 1) {
    for (size_t i = 1; i <= size; ++i) tree_[i] = static_cast<uint32_t>(i & (0 - i));
    while (top_ * 2 <= size) top_ *= 2;
  }
  size_t take(uint32_t k) {
    size_t at = 0;
    for (size_t step = top_; step > 0; step /= 2) {
      if (at + step < tree_.size() && tree_[at + step] <= k) {
        at += step;
        k -= tree_[at];
      }
    }
    for (size_t i = at + 1; i < tree_.size(); i += i & (0 - i)) --tree_[i];
    return at;
  }

 private:
  std::vector<uint32_t> tree_;  // Fenwick tree of the free places
  size_t top_ = 1;
};

}  // namespace

// The queue as a ring with a front: a step moves the front on by one, a
// record joins just behind the front. So each join is an insertion at a
// known index of the array that holds the ring, and the array's final
// order follows from the insertions taken last to first, each into the
// free place of its index. A record reaches the front once the records
// ahead of it when it joined (as many as joined before it) have left it:
// it is moved exactly when more steps than those follow its joining.
void queueAfterSteps(const std::vector<QueueJoin>& joins, uint32_t totalSteps,
                     std::vector<uint32_t>* order, std::vector<uint8_t>* moved) {
  const size_t size = joins.size();
  if (size == 0) return;
  std::vector<uint32_t> insertedAt(size);
  size_t front = 0;
  uint32_t done = 0;
  for (size_t j = 0; j < size; ++j) {
    if (j > 0) front = (front + (joins[j].stepsBefore - done) % j) % j;
    done = joins[j].stepsBefore;
    insertedAt[j] = static_cast<uint32_t>(front);
    front = (front + 1) % (j + 1);
    if (totalSteps - joins[j].stepsBefore > j) (*moved)[joins[j].record] = 1;
  }
  front = (front + (totalSteps - done) % size) % size;
  std::vector<uint32_t> ring(size);
  FreePlaces places(size);
  for (size_t j = size; j-- > 0;) ring[places.take(insertedAt[j])] = joins[j].record;
  order->insert(order->end(), ring.begin() + static_cast<ptrdiff_t>(front), ring.end());
  order->insert(order->end(), ring.begin(), ring.begin() + static_cast<ptrdiff_t>(front));
}

}  // namespace brv
