/*
 * Checks sortMatches against a stable sort of record numbers, on the two criteria that skip
 * sorting, on empty input and on a poll that stops the work.
 */
#include "inventory-reports/work_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace korvu {
namespace {

std::vector<std::string> randomKeys(long n, unsigned seed) {
  std::mt19937 gen(seed);
  // Few distinct keys, so many ties test the stability.
  std::uniform_int_distribution<int> d(0, 40);
  std::vector<std::string> keys;
  for (long i = 0; i < n; ++i) keys.push_back("K" + std::to_string(d(gen)));
  return keys;
}

// Record number a has its key at index a - 1. Equal keys stay in record order, so just one result
// is right.
std::vector<long> independentOrder(const std::vector<std::string>& keys) {
  std::vector<long> idx(keys.size());
  std::iota(idx.begin(), idx.end(), 1L);
  std::stable_sort(idx.begin(), idx.end(), [&](long a, long b) {
    return keys[static_cast<std::size_t>(a - 1)] < keys[static_cast<std::size_t>(b - 1)];
  });
  return idx;
}

TEST(WorkSort, MatchesAnIndependentStableSort) {
  for (long n : {1L, 2L, 3L, 8192L, 8193L, 16383L, 20000L}) {
    SCOPED_TRACE(n);
    // The size is also the seed, so a failing size can be run again with the same keys.
    const std::vector<std::string> keys = randomKeys(n, static_cast<unsigned>(n));
    const auto order = sortMatches(keys, 6, {});
    ASSERT_TRUE(order);
    EXPECT_EQ(order->size(), static_cast<std::size_t>(n));  // nothing dropped
    EXPECT_EQ(*order, independentOrder(keys));
  }
}

TEST(WorkSort, ItemNumberOrNoPrimaryKeepsTheWorkFileOrder) {
  const std::vector<std::string> keys = {"C", "A", "B"};
  for (int primary : {0, 13}) {
    EXPECT_EQ(*sortMatches(keys, primary, {}), (std::vector<long>{1, 2, 3}));
  }
  // Criterion 3 does sort: A is record 2, B is record 3 and C is record 1.
  EXPECT_EQ(*sortMatches(keys, 3, {}), (std::vector<long>{2, 3, 1}));
}

TEST(WorkSort, EmptyAndAborted) {
  EXPECT_TRUE(sortMatches({}, 6, {})->empty());
  const std::vector<std::string> keys = randomKeys(100, 7);
  int levels = 0;
  EXPECT_FALSE(sortMatches(keys, 6, [&](int level) {
    levels = level;
    return level < 3;
  }));
  // The last call was the one that refused, at level 3.
  EXPECT_EQ(levels, 3);
}

}  // namespace
}  // namespace korvu
