/*
 * Checks queueAfterSteps against a plain simulation: random joins are played on a deque one step
 * at a time, and both the final order and the moved flags must agree. The generator's seed is
 * fixed, so a failing round number names the same case on every run.
 */
#include "fbasefix/queue_order.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace brv {
namespace {

struct Played {
  std::vector<uint32_t> order;
  std::vector<uint8_t> moved;
};

// The queue step by step: every step moves the front record to the back.
Played playSteps(const std::vector<QueueJoin>& joins, uint32_t totalSteps, size_t records) {
  Played played{{}, std::vector<uint8_t>(records, 0)};
  std::deque<uint32_t> queue;
  uint32_t done = 0;
  auto step = [&] {
    // A step on an empty queue moves nothing but still counts in `done`, so stepsBefore keeps its
    // meaning.
    if (queue.empty()) return;
    played.moved[queue.front()] = 1;
    queue.push_back(queue.front());
    queue.pop_front();
  };
  for (const QueueJoin& join : joins) {
    // Record 0 joining at 0 and record 1 at 1, with 2 steps in all, end as 1, 0; only record 0 was
    // moved.
    for (; done < join.stepsBefore; ++done) step();
    queue.push_back(join.record);
  }
  for (; done < totalSteps; ++done) step();
  played.order.assign(queue.begin(), queue.end());
  return played;
}

TEST(QueueOrder, MatchesTheQueuePlayedStepByStep) {
  std::mt19937 random(5);
  for (int round = 0; round < 3000; ++round) {
    size_t records = 1 + random() % 12;
    uint32_t gap = 1 + random() % 6;
    std::vector<QueueJoin> joins;
    uint32_t steps = 0;
    for (uint32_t r = 0; r < records; ++r) {
      steps += random() % gap;
      joins.push_back({r, steps});
    }
    // Never less than the last stepsBefore, which queueAfterSteps subtracts from it unsigned.
    uint32_t totalSteps = steps + random() % (3 * gap + 1);
    Played expected = playSteps(joins, totalSteps, records);
    std::vector<uint32_t> order{99};  // appended to, not replaced
    std::vector<uint8_t> moved(records, 0);
    queueAfterSteps(joins, totalSteps, &order, &moved);
    expected.order.insert(expected.order.begin(), 99);
    ASSERT_EQ(order, expected.order) << round;
    ASSERT_EQ(moved, expected.moved) << round;
  }
}

TEST(QueueOrder, NoJoinsNoRecords) {
  std::vector<uint32_t> order;
  std::vector<uint8_t> moved;
  queueAfterSteps({}, 10, &order, &moved);
  EXPECT_TRUE(order.empty());
}

}  // namespace
}  // namespace brv
