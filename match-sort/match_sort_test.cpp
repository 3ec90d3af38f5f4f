/*
 * Calls sortMatches on small key lists and checks the order of the returned match numbers, which
 * count from 1, and the passes its poll sees.
 */
#include "match-sort/match_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvu {
namespace {

TEST(MatchSort, CharactersAbove127SortAfterPlainOnes) {
  // "\x81" (u umlaut) and "\xE1" (sharp s) after "Z"; a prefix first.
  const std::vector<std::string> keys = {"\x81X", "ZZ", "\xE1", "Z", "AB"};
  // The empty braces pass no poll, so the sort cannot be stopped.
  EXPECT_EQ(*sortMatches(keys, {}), (std::vector<long>{5, 4, 2, 1, 3}));
}

TEST(MatchSort, EqualKeysKeepTheirOrder) {
  const std::vector<std::string> keys = {"B", "A", "B", "A", "A"};
  EXPECT_EQ(*sortMatches(keys, {}), (std::vector<long>{2, 4, 5, 1, 3}));
}

TEST(MatchSort, NoneAndOneMatch) {
  EXPECT_TRUE(sortMatches({}, {})->empty());
  EXPECT_EQ(*sortMatches({"X"}, {}), (std::vector<long>{1}));
}

TEST(MatchSort, PollSeesEveryPassAndCanStop) {
  const std::vector<std::string> keys(9, "K");
  std::vector<int> levels;
  ASSERT_TRUE(sortMatches(keys, [&](int level) {
    levels.push_back(level);
    return true;
  }));
  // Nine keys need runs of 1, 2, 4 and 8, so four passes; their 36 merge steps are too few for a
  // poll in between.
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(sortMatches(keys, [](int level) { return level < 3; }));
}

}  // namespace
}  // namespace korvu
