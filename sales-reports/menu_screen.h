// The Sales Reports menu, in one place: every row, column, text and colour
// the menu draws, and its moves.
//
//   row  1      banner line
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 40"
//   rows 6-8    the title box, "    Sales  Reports    " at row 7, column 30
//               (0 on SCRCOLOR), set into the double-line frame of rows 9-23
//   rows 12-16  three columns of three choices at columns 7, 31 and 55,
//               every other row (7 on 0; the current one 0 on SCRCOLOR)
//   rows 21-22  the date-range entry, from column 27
//   row 24      "SYSXXX:" and STATTEXT (15 on 0): the message line; each
//               key blanks columns 1-50
//
// Right and Left: the next column, same row, round the grid.
#pragma once

#include <array>
#include <string_view>

#include "frame/report_program.h"

namespace korvu {

namespace sales_menu {
inline constexpr int kChoiceCount = 9;
inline constexpr int kPerColumn = 3;
// Choice i counts down each column: 0-2 at column 7, 3-5 at 31, 6-8 at 55.
inline constexpr std::array<std::string_view, kChoiceCount> kChoices = {
    "Sales for Today Only", "Sales for This Month", "Sales for This  Year",
    "Sales for Item Class", "Sales Trends / SKU #", "Sales Trends / Class",
    "Sales for Date Range", "Sales Trends Ven-Con", "Exit/Leave This Menu",
};
constexpr int choiceRow(int i) {
  return 12 + 2 * (i % kPerColumn);
}
constexpr int choiceCol(int i) {
  return 7 + 24 * (i / kPerColumn);
}
// F1's help topic of choice i: 1 to 9 in the same order.
constexpr int helpTopic(int i) {
  return i + 1;
}
constexpr int nextRight(int i) {
  return (i + kPerColumn) % kChoiceCount;
}
constexpr int nextLeft(int i) {
  return (i + kChoiceCount - kPerColumn) % kChoiceCount;
}

inline constexpr int kStatusRow = 24;

inline constexpr ReportMenu kMenu = {
    {"Module 40", "    Sales  Reports    ", 6, 23, kChoices, choiceRow, choiceCol, kStatusRow, 47},
    helpTopic,
    nextRight,
    nextLeft,
    {kStatusRow, 50, 15, false},
};
}  // namespace sales_menu

}  // namespace korvu
