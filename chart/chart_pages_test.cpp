/*
 * Checks the page arithmetic as plain values, with no screen or files. One table fixes the twelve
 * ranges with their texts and last pages, the other gives a start position, a move and the
 * expected result. Together they cover the ordinary step, the change of page and the change of
 * range for the line keys.
 */
#include "chart/chart_pages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvu::chart {
namespace {

TEST(ChartPages, RangesTheirTextsAndLastPages) {
  struct Case {
    int range;
    std::string text;
    long first, last, lastPage;
  };
  // The last page starts nine records before the end: 50 - 9 = 41. For the departments 819 - 9 =
  // 810, their first record, so they have one page only.
  const std::vector<Case> cases = {
      {1, "1000 - 1490", 1, 50, 41},      {2, "1500 - 1790", 51, 80, 71},
      {3, "1800 - 1990", 81, 100, 91},    {4, "2000 - 2590", 101, 160, 151},
      {5, "2600 - 2990", 161, 200, 191},  {6, "3000 - 3990", 201, 300, 291},
      {7, "4000 - 4990", 301, 400, 391},  {8, "5000 - 5990", 401, 500, 491},
      {9, "6000 - 7990", 501, 700, 691},  {10, "8000 - 8490", 701, 750, 741},
      {11, "8500 - 8990", 751, 800, 791}, {12, "0000 - 0009", 810, 819, 810},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    EXPECT_EQ(rangeText(c.range), c.text);
    EXPECT_EQ(rangeFirst(c.range), c.first);
    EXPECT_EQ(rangeLast(c.range), c.last);
    EXPECT_EQ(lastPageFirst(c.range), c.lastPage);
  }
  EXPECT_EQ(accountText(800), "8990");
  EXPECT_EQ(accountText(813), "0003");
}

TEST(ChartPages, Moves) {
  using Fn = std::function<Move(const Position&)>;
  // Wraps a move that returns only a Position into one that returns a Move with message 0, so both
  // kinds fit in one table.
  auto plain = [](Position (*f)(const Position&)) {
    return Fn([f](const Position& p) { return Move{f(p), 0}; });
  };
  struct Case {
    const char* name;
    Fn move;
    Position from;
    Position to;
    int message;
  };
  // Positions read range, first record of the page, row. Up from {2, 51, 9} stands on record 51
  // and gives {1, 41, 18}, which is record 41 + 9 = 50, the line just before.
  const std::vector<Case> cases = {
      {"Tab keeps the row", plain(nextRange), {1, 21, 13}, {2, 51, 13}, 0},
      {"Tab from the departments", plain(nextRange), {12, 810, 9}, {1, 1, 9}, 0},
      {"Shift-Tab from the first range", plain(previousRange), {1, 1, 10}, {12, 810, 10}, 0},
      {"PgDn", pageDown, {1, 1, 12}, {1, 11, 12}, 0},
      {"PgDn on the fifth page", pageDown, {1, 41, 12}, {1, 41, 12}, kEndOfList},
      {"PgUp on the first page", pageUp, {4, 101, 9}, {4, 101, 9}, kBeginningOfList},
      {"PgUp", pageUp, {9, 691, 9}, {9, 681, 9}, 0},
      {"PgDn in the departments", pageDown, {12, 810, 9}, {12, 810, 9}, 0},
      {"PgUp in the departments", pageUp, {12, 810, 9}, {12, 810, 9}, 0},
      {"End keeps the row", plain(lastPage), {9, 501, 15}, {9, 691, 15}, 0},
      {"Down", plain(lineDown), {1, 1, 9}, {1, 1, 10}, 0},
      {"Down from row 18", plain(lineDown), {1, 1, 18}, {1, 11, 9}, 0},
      {"Down past the range's end", plain(lineDown), {1, 41, 18}, {2, 51, 9}, 0},
      {"Down past the departments", plain(lineDown), {12, 810, 18}, {1, 1, 9}, 0},
      {"Up", plain(lineUp), {3, 91, 14}, {3, 91, 13}, 0},
      {"Up from row 9", plain(lineUp), {3, 91, 9}, {3, 81, 18}, 0},
      {"Up before the range's start", plain(lineUp), {2, 51, 9}, {1, 41, 18}, 0},
      {"Up before the first range", plain(lineUp), {1, 1, 9}, {12, 810, 18}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fields are compared one by one so that a failure names the one that differs.
    const Move m = c.move(c.from);
    EXPECT_EQ(m.to.range, c.to.range);
    EXPECT_EQ(m.to.pageFirst, c.to.pageFirst);
    EXPECT_EQ(m.to.row, c.to.row);
    EXPECT_EQ(m.message, c.message);
  }
}

}  // namespace
}  // namespace korvu::chart
