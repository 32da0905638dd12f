// The queue in which the exchange procedure carries the records of one key
// (exchange_replay.cc): records join at its back, one after another, each
// once a number of steps is done; every step moves its front record to its
// back. Its order after the last step, told without playing the steps.
#pragma once

#include <cstdint>
#include <vector>

namespace brv {

struct QueueJoin {
  uint32_t record = 0;
  uint32_t stepsBefore = 0;  // steps done when it joined; never fewer than the one before
};

// Appends to `order` the records front to back once `totalSteps` steps are
// done, and sets moved[record] to 1 for each record that some step moved
// from the front.
void queueAfterSteps(const std::vector<QueueJoin>& joins, uint32_t totalSteps,
                     std::vector<uint32_t>* order, std::vector<uint8_t>* moved);

}  // namespace brv
