// The Accounting Reports menu: 18 items in three columns of six.
//
//   rows 1-4    banner and header boxes, "Module 34"
//   rows 5-24   double-line frame; "  Accounting Reports  " at row 6,
//               column 30 (0 on SCRCOLOR)
//   rows 11-21  the items every other row at columns 10, 34 and 58 (7 on
//               0; the highlighted one 0 on SCRCOLOR)
//   row 25      "SYSXXX:" and STATTEXT; the message line, which keys at the
//               menu leave as it stands
//
// Right and Left: the next column, same row, round the menu.
#pragma once

#include <array>
#include <string_view>

#include "frame/report_program.h"

namespace korvu {

namespace accounting_menu {
inline constexpr int kItems = 18;
inline constexpr int kPerColumn = 6;
// Item i: down the columns, 0 to 5 at column 10, 6 to 11 at 34, 12 to 17
// at 58.
inline constexpr std::array<std::string_view, kItems> kItemTexts = {
    "Accounts / Rec.", "Accounts / Pay.", "Chart of Accts.", "Check  Register", "Expense  Budget",
    "General Journal", "General  Ledger", "Hrs/Wage Report", "Inv. / Register", "Merch. Purchase",
    "Payroll Reports", "P/L and Balance", "Posting / Audit", "Purchase Orders", "Sales / Reports",
    "Statements Menu", "Trial   Balance", "Exit/Leave Menu",
};
constexpr int itemRow(int i) {
  return 11 + 2 * (i % kPerColumn);
}
constexpr int itemCol(int i) {
  return 10 + 24 * (i / kPerColumn);
}
// Help topics are numbered down the columns, 1 to 18.
constexpr int helpTopic(int i) {
  return i + 1;
}
constexpr int nextRight(int i) {
  return (i + kPerColumn) % kItems;
}
constexpr int nextLeft(int i) {
  return (i + kItems - kPerColumn) % kItems;
}

inline constexpr ReportMenu kMenu = {
    {"Module 34", "  Accounting Reports  ", 5, 24, kItemTexts, itemRow, itemCol, 25, 47},
    helpTopic,
    nextRight,
    nextLeft,
    {},
};
}  // namespace accounting_menu

}  // namespace korvu
