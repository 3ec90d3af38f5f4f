/*
 * Works out where the highlight goes for each movement key, using only the position handed in and
 * the range table. Nothing is drawn or stored here: a function returns a new Position, or a Move
 * that adds a message number. Tab and the paging keys carry the row over, while the line keys set
 * it when they cross a page.
 */
#include "chart/chart_pages.h"

#include <cstdio>

#include "records/chart.h"

namespace korvu::chart {

namespace {

// Ranges count from 1 and the table from 0. The number is not checked, so callers must pass 1 to
// 12, after wrap() if they added or subtracted.
const ChartRange& rangeOf(int range) {
  return chartRanges()[static_cast<std::size_t>(range - 1)];
}

// Brings a neighbour's number back into 1 to 12: 13 gives 24 % 12 + 1 = 1, and 0 gives 11 % 12 + 1
// = 12.
int wrap(int range) {
  return (range + kRanges - 1) % kRanges + 1;
}

Position firstPageOf(int range, int row) {
  return {range, rangeFirst(range), row};
}

Position lastPageOf(int range, int row) {
  return {range, lastPageFirst(range), row};
}

}  // namespace

long rangeFirst(int range) {
  return rangeOf(range).first;
}

long rangeLast(int range) {
  return rangeOf(range).last;
}

long lastPageFirst(int range) {
  return rangeLast(range) - (kPageLines - 1);
}

std::string accountText(long record) {
  char buf[16];
  if (record >= kDepartmentBase) {
    std::snprintf(buf, sizeof buf, "000%ld", (record - kDepartmentBase) % 10);
  } else {
    std::snprintf(buf, sizeof buf, "%04ld", accountOfRecord(record) % 10000);
  }
  return buf;
}

std::string rangeText(int range) {
  return accountText(rangeFirst(range)) + " - " + accountText(rangeLast(range));
}

std::string rangeHeadingText(int range) {
  return rangeOf(range).heading;
}

Position nextRange(const Position& at) {
  return firstPageOf(wrap(at.range + 1), at.row);
}

Position previousRange(const Position& at) {
  return firstPageOf(wrap(at.range - 1), at.row);
}

Move pageDown(const Position& at) {
  // This test must come first: the single department page is also its last, so the next line would
  // report the end of the list.
  if (at.range == kDepartmentRange) return {at, 0};
  if (at.pageFirst >= lastPageFirst(at.range)) return {at, kEndOfList};
  Position to = at;
  to.pageFirst += kPageLines;
  return {to, 0};
}

Move pageUp(const Position& at) {
  if (at.range == kDepartmentRange) return {at, 0};
  if (at.pageFirst <= rangeFirst(at.range)) return {at, kBeginningOfList};
  Position to = at;
  to.pageFirst -= kPageLines;
  return {to, 0};
}

Position lastPage(const Position& at) {
  return lastPageOf(at.range, at.row);
}

Position lineDown(const Position& at) {
  Position to = at;
  if (at.row < kLastLineRow) {
    ++to.row;
  } else if (at.pageFirst < lastPageFirst(at.range)) {
    to.pageFirst += kPageLines;
    to.row = kFirstLineRow;
  } else {
    to = firstPageOf(wrap(at.range + 1), kFirstLineRow);
  }
  return to;
}

Position lineUp(const Position& at) {
  Position to = at;
  if (at.row > kFirstLineRow) {
    --to.row;
  } else if (at.pageFirst > rangeFirst(at.range)) {
    to.pageFirst -= kPageLines;
    to.row = kLastLineRow;
  } else {
    to = lastPageOf(wrap(at.range - 1), kLastLineRow);
  }
  return to;
}

}  // namespace korvu::chart
