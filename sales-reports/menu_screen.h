// The Sales Reports menu screen, in one place: every row, column, text and
// colour the menu draws.
//
//   row  1      banner line
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 40"
//   rows 6-8    the title box, "    Sales  Reports    " at row 7, column 30
//               (0 on SCRCOLOR), set into the double-line frame of rows 9-23
//   rows 12-16  three columns of three choices at columns 7, 31 and 55,
//               every other row (7 on 0; the current one 0 on SCRCOLOR)
//   rows 21-22  the date-range entry, from column 27
//   row 24      "SYSXXX:" and STATTEXT (15 on 0): the message line
#pragma once

#include <array>
#include <string_view>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu {

namespace sales_menu {
inline constexpr const char* kModuleText = "Module 40";
inline constexpr const char* kTitle = "    Sales  Reports    ";
inline constexpr int kTitleWidth = 22;
inline constexpr int kTitleRow = 7;
inline constexpr int kTitleCol = 30;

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

inline constexpr int kStatusRow = 24;
inline constexpr int kStatusBlankCols = 50;  // each key blanks columns 1-50
}  // namespace sales_menu

// The whole menu screen on the active page, `current` highlighted.
void paintSalesMenu(Screen& s, const Context& c, const HeaderDate& date, int current);
// Choice i in its colours: 0 on SCRCOLOR when it is the current one.
void drawSalesChoice(Screen& s, const Context& c, int i, bool current);
// Columns 1-50 of row 24 blank (each key at the menu).
void clearSalesStatus(Screen& s);

}  // namespace korvu
