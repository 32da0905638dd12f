/*
 * Checks replayExchanges, which works out the exchange sort's result without making the exchanges,
 * against literalExchanges, which makes each one. The tables are a few traced by hand, random
 * ones, shaped ones and an exhaustive set of small ones. The literal version must get the keys
 * first: it works on its own copy, while replayExchanges sorts the caller's table in place. Its
 * work grows with the square of the table size, so the tables stay at a few thousand keys.
 */
#include "fbasefix/exchange_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace brv {
namespace {

// Both members mean the same as in SortPlan, so they can be compared directly. There is no count
// of changed positions here; the tests with fixed tables check that.
struct Literal {
  std::vector<uint32_t> origin;
  std::vector<uint8_t> moved;
};

// The procedure exchange by exchange, as the host ran it on its tables.
Literal literalExchanges(std::vector<uint16_t> key) {
  const size_t n = key.size();
  Literal result{std::vector<uint32_t>(n), std::vector<uint8_t>(n, 0)};
  for (size_t i = 0; i < n; ++i) result.origin[i] = static_cast<uint32_t>(i);
  // Written as d + 1 < n because n - 1 would wrap around to a huge value for an empty table.
  for (size_t d = 0; d + 1 < n; ++d) {
    for (size_t i = d + 1; i < n; ++i) {
      // The strict comparison leaves equal keys in place. key[d] is read anew each time, so after
      // an exchange the later keys are compared with the smaller one: 5, 3, 1 becomes 3, 5, 1 and
      // then 1, 5, 3 within step 0.
      if (key[i] < key[d]) {
        std::swap(key[i], key[d]);
        std::swap(result.origin[i], result.origin[d]);
        // Marks belong to records, by their first position, and not to places. After the swap the
        // two origins still name the same pair.
        result.moved[result.origin[i]] = result.moved[result.origin[d]] = 1;
      }
    }
  }
  return result;
}

TEST(ExchangeReplay, EqualKeysEndInTheProceduresOrder) {
  std::vector<uint16_t> keys{5, 5, 3};
  SortPlan plan = replayExchanges(keys);
  // Only the keys at positions 0 and 2 are exchanged, which carries the first 5 behind the second.
  // A stable sort would give 2, 0, 1 instead.
  EXPECT_EQ(plan.origin, (std::vector<uint32_t>{2, 1, 0}));
  EXPECT_EQ(plan.changedPositions, 2u);
  EXPECT_EQ(plan.moved, (std::vector<uint8_t>{1, 0, 1}));  // record 1 never moved
  EXPECT_EQ(keys, (std::vector<uint16_t>{3, 5, 5}));
}

TEST(ExchangeReplay, ARecordCanMoveAndComeBack) {
  std::vector<uint16_t> keys{5, 3, 1};
  SortPlan plan = replayExchanges(keys);
  EXPECT_EQ(plan.origin, (std::vector<uint32_t>{2, 1, 0}));
  EXPECT_EQ(plan.changedPositions, 2u);
  // Record 1 goes to position 0, then to position 2, and in step 1 back to position 1. It is
  // marked as moved although its position is not counted as changed.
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
  // The fixed seed gives the same tables on every run, so a failing shape can be repeated.
  std::mt19937 random(11);
  const struct {
    // One distinct key means no exchange at all, while 60000 possible keys for 3000 records leave
    // few ties.
    size_t n;
    uint16_t distinct;
  } shapes[] = {{2, 2},   {3, 2},     {63, 3},       {64, 1},   {65, 5},
                {200, 4}, {1000, 20}, {3000, 60000}, {8000, 40}};
  for (const auto& shape : shapes) {
    std::vector<uint16_t> keys(shape.n);
    for (uint16_t& key : keys) key = static_cast<uint16_t>(random() % shape.distinct);
    Literal expected = literalExchanges(keys);
    SortPlan plan = replayExchanges(keys);
    EXPECT_EQ(plan.origin, expected.origin) << shape.n;
    EXPECT_EQ(plan.moved, expected.moved) << shape.n;
  }
}

// Shapes where equal keys are spread between smaller ones, so that records
// of one key are carried past each other many times.
TEST(ExchangeReplay, MatchesTheLiteralProcedureOnOrderedShapes) {
  std::mt19937 random(29);
  const struct {
    const char* name;
    // The lambdas capture nothing, so they convert to this function pointer. The generator comes
    // in by reference, and all shapes draw from one sequence.
    uint16_t (*key)(size_t i, size_t n, std::mt19937& random);
  } shapes[] = {
      {"reverse", [](size_t i, size_t n, std::mt19937&) { return uint16_t(n - i); }},
      {"sorted", [](size_t i, size_t, std::mt19937&) { return uint16_t(i); }},
      {"all equal", [](size_t, size_t, std::mt19937&) { return uint16_t(9); }},
      {"two alternating", [](size_t i, size_t, std::mt19937&) { return uint16_t(i % 2 ? 1 : 7); }},
      {"saw", [](size_t i, size_t, std::mt19937&) { return uint16_t(i % 37); }},
      {"falling steps", [](size_t i, size_t n, std::mt19937&) { return uint16_t((n - i) / 50); }},
      {"large keys first",
       [](size_t i, size_t n, std::mt19937& r) {
         // The first third lies above all other keys, so each of its records has to travel past
         // the smaller ones. With n = 2 that third is empty.
         return uint16_t(i < n / 3 ? 60000 + r() % 3 : r() % 5000);
       }},
      {"rising with dips",
       [](size_t i, size_t, std::mt19937& r) { return uint16_t(r() % 8 == 0 ? r() % 10 : i / 3); }},
      {"sqrt spread",
       [](size_t i, size_t n, std::mt19937&) {
         // Finds the smallest root whose square is at least n, 12 for 129 and 50 for 2500; each
         // key then comes back every `root` places.
         size_t root = 1;
         while (root * root < n) ++root;
         return uint16_t(i % root);
       }},
  };
  for (const auto& shape : shapes) {
    for (size_t n : {2, 3, 4, 17, 129, 2500}) {
      std::vector<uint16_t> keys(n);
      for (size_t i = 0; i < n; ++i) keys[i] = shape.key(i, n, random);
      Literal expected = literalExchanges(keys);
      std::vector<uint16_t> sorted = keys;
      // Bare keys that are equal cannot be told apart, so this checks only the sorted values; the
      // order among ties is checked through `origin`.
      std::stable_sort(sorted.begin(), sorted.end());
      SortPlan plan = replayExchanges(keys);
      EXPECT_EQ(plan.origin, expected.origin) << shape.name << " " << n;
      EXPECT_EQ(plan.moved, expected.moved) << shape.name << " " << n;
      EXPECT_EQ(keys, sorted) << shape.name << " " << n;
    }
  }
}

// Every table of up to six keys drawn from three values.
TEST(ExchangeReplay, MatchesTheLiteralProcedureOnEverySmallTable) {
  for (size_t n = 2; n <= 6; ++n) {
    size_t tables = 1;
    for (size_t i = 0; i < n; ++i) tables *= 3;
    for (size_t code = 0; code < tables; ++code) {
      std::vector<uint16_t> keys(n);
      // The digits of `code` in base 3 are the keys, lowest digit first: code 5 with n = 2 gives
      // 2, 1. Counting to 3^n covers each table once, 729 of them for six keys.
      for (size_t i = 0, c = code; i < n; ++i, c /= 3) keys[i] = uint16_t(c % 3);
      Literal expected = literalExchanges(keys);
      SortPlan plan = replayExchanges(keys);
      // ASSERT stops at the first table that differs, and the printed n and code are enough to
      // rebuild it.
      ASSERT_EQ(plan.origin, expected.origin) << n << " " << code;
      ASSERT_EQ(plan.moved, expected.moved) << n << " " << code;
    }
  }
}

}  // namespace
}  // namespace brv
