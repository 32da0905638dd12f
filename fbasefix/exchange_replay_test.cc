#include "fbasefix/exchange_replay.h"

#include <random>

#include <gtest/gtest.h>

namespace brv {
namespace {

struct Literal {
  std::vector<uint16_t> origin;
  std::vector<uint8_t> moved;
};

// The procedure exchange by exchange, as the host ran it on its tables.
Literal literalExchanges(std::vector<uint16_t> key) {
  const size_t n = key.size();
  Literal result{std::vector<uint16_t>(n), std::vector<uint8_t>(n, 0)};
  for (size_t i = 0; i < n; ++i) result.origin[i] = static_cast<uint16_t>(i);
  for (size_t d = 0; d + 1 < n; ++d) {
    for (size_t i = d + 1; i < n; ++i) {
      if (key[i] < key[d]) {
        std::swap(key[i], key[d]);
        std::swap(result.origin[i], result.origin[d]);
        result.moved[result.origin[i]] = result.moved[result.origin[d]] = 1;
      }
    }
  }
  return result;
}

TEST(ExchangeReplay, EqualKeysEndInTheProceduresOrder) {
  std::vector<uint16_t> keys{5, 5, 3};
  SortPlan plan = replayExchanges(keys);
  EXPECT_EQ(plan.origin, (std::vector<uint16_t>{2, 1, 0}));
  EXPECT_EQ(plan.changedPositions, 2u);
  EXPECT_EQ(plan.moved, (std::vector<uint8_t>{1, 0, 1}));  // record 1 never moved
  EXPECT_EQ(keys, (std::vector<uint16_t>{3, 5, 5}));
}

TEST(ExchangeReplay, ARecordCanMoveAndComeBack) {
  std::vector<uint16_t> keys{5, 3, 1};
  SortPlan plan = replayExchanges(keys);
  EXPECT_EQ(plan.origin, (std::vector<uint16_t>{2, 1, 0}));
  EXPECT_EQ(plan.changedPositions, 2u);
  EXPECT_EQ(plan.moved, (std::vector<uint8_t>{1, 1, 1}));  // its position byte is rewritten
}

TEST(ExchangeReplay, EmptyAndSingleTables) {
  for (size_t n : {0, 1}) {
    std::vector<uint16_t> keys(n, 7);
    SortPlan plan = replayExchanges(keys);
    EXPECT_EQ(plan.changedPositions, 0u);
    EXPECT_EQ(plan.origin.size(), n);
  }
}

TEST(ExchangeReplay, MatchesTheLiteralProcedure) {
  std::mt19937 random(11);
  const struct {
    size_t n;
    uint16_t distinct;
  } shapes[] = {{2, 2}, {3, 2}, {63, 3}, {64, 1}, {65, 5}, {200, 4}, {1000, 20}, {3000, 60000},
                {8000, 40}};
  for (const auto& shape : shapes) {
    std::vector<uint16_t> keys(shape.n);
    for (uint16_t& key : keys) key = static_cast<uint16_t>(random() % shape.distinct);
    Literal expected = literalExchanges(keys);
    SortPlan plan = replayExchanges(keys);
    EXPECT_EQ(plan.origin, expected.origin) << shape.n;
    EXPECT_EQ(plan.moved, expected.moved) << shape.n;
  }
}

}  // namespace
}  // namespace brv
