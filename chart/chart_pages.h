// Where the chart of accounts editor stands: the range, the page of ten
// records shown and the highlighted screen row, and how the cursor keys,
// Tab and the paging keys move it.
//
// The twelve ranges are those of the chart (records 1 to 800 in eleven
// account ranges, then the ten department headings, records 810 to 819).
// A page shows ten records from its first; the last page of a range starts
// nine records before the range's last record, so every page lies inside
// its range. The highlighted line keeps its screen row when the range or
// the page changes (Tab, PgUp, PgDn, End).
#pragma once

#include <string>

namespace korvu::chart {

inline constexpr int kRanges = 12;
inline constexpr int kDepartmentRange = 12;
inline constexpr int kPageLines = 10;
inline constexpr int kFirstLineRow = 9;
inline constexpr int kLastLineRow = 18;

struct Position {
  int range = 1;            // 1 to 12, in the order of the range list
  long pageFirst = 1;       // the record on the page's first line
  int row = kFirstLineRow;  // the highlighted line's screen row, 9 to 18

  long record() const { return pageFirst + (row - kFirstLineRow); }
  bool operator==(const Position&) const = default;
};

// The first and last record of range i (1 to 12) and the first record of
// its last page.
long rangeFirst(int range);
long rangeLast(int range);
long lastPageFirst(int range);
// "1000 - 1490" ... "8500 - 8990", "0000 - 0009".
std::string rangeText(int range);
std::string rangeHeadingText(int range);

// The account text of a line, as the page shows it from column 46: four
// digits (record x 10 + 990), or "000" and the digit of a department.
std::string accountText(long record);

// The message a move shows (0: none).
struct Move {
  Position to;
  int message = 0;
};

inline constexpr int kBeginningOfList = 46;
inline constexpr int kEndOfList = 47;

// Tab / Shift-Tab: the first page of the next / previous range (12 wraps
// to 1 and 1 to 12).
Position nextRange(const Position& at);
Position previousRange(const Position& at);
// PgDn / PgUp: the next / previous page of the range; message 47 / 46 at
// its end; in the department range (one page) nothing.
Move pageDown(const Position& at);
Move pageUp(const Position& at);
// End: the range's last page.
Position lastPage(const Position& at);
// Down / Up: the next / previous line; from the last row to the first row
// of the next page, and from the first row to the last row of the previous
// page. Past the range's last page the next range's first page follows
// (after the departments, the first range), and before its first page the
// previous range's last page.
Position lineDown(const Position& at);
Position lineUp(const Position& at);

}  // namespace korvu::chart
