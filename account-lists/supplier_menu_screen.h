// The menu screens of Vendor Reports and Consignor Reports, in one place:
// every row, column and text the two menus draw, and their moves.
//
//   row  1      banner line
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 42" / "Module 36"
//   rows 6-23   double-line frame, columns 2-79; title box on rows 6-8 with
//               the title at row 7, column 30 (0 on SCRCOLOR)
//   rows 12-18  two columns of four choices, every other row (7 on 0; the
//               current one 0 on SCRCOLOR): vendors at columns 12 and 43,
//               consignors at 10 and 45
//   row 25      "SYSXXX:" and STATTEXT (15 on 0): the message line; each
//               key blanks it (vendors columns 1-50, consignors 1-59)
#pragma once

#include <array>
#include <string_view>

#include "frame/report_program.h"

namespace korvu {

// The rows and the choice numbering both menus share: choice i, 0 to 3 the
// left column and 4 to 7 the right one, top down.
namespace supplier_menu {
inline constexpr int kChoiceCount = 8;
inline constexpr int kPerColumn = 4;
constexpr int choiceRow(int i) {
  return 12 + 2 * (i % kPerColumn);
}
}  // namespace supplier_menu

namespace vendor_menu {
using supplier_menu::choiceRow;
using supplier_menu::kChoiceCount;
using supplier_menu::kPerColumn;

inline constexpr std::array<std::string_view, kChoiceCount> kChoices = {
    "Vendor List By Account No.", "Vendor List Alphabetically", "Vendor List / Print Labels",
    "Vendor List / Rolodex Card", "Vendor /  Complete History", "Purchase Order Report Menu",
    "Vendor   Activity   Report", "Exit  /   Leave  This Menu",
};
constexpr int choiceCol(int i) {
  return i < kPerColumn ? 12 : 43;
}
// F1's help topic: row / 2 - 4, the two choices of a row sharing it.
constexpr int helpTopic(int i) {
  return choiceRow(i) / 2 - 4;
}
// Right and left cross to the other column, from the far side one row on.
constexpr int nextRight(int i) {
  return i < kPerColumn ? i + kPerColumn : (i - kPerColumn + 1) % kPerColumn;
}
constexpr int nextLeft(int i) {
  return i >= kPerColumn ? i - kPerColumn : kPerColumn + (i + kPerColumn - 1) % kPerColumn;
}
}  // namespace vendor_menu

namespace consignor_menu {
using supplier_menu::choiceRow;
using supplier_menu::kChoiceCount;
using supplier_menu::kPerColumn;

inline constexpr std::array<std::string_view, kChoiceCount> kChoices = {
    "Consignor by Account Report", "Consignor List Alphabetical", "Consignor Inventory  Report",
    "Consignor Commission Report", "Consignor  History   Report", "Consignor Addressing Labels",
    "Consignor   Rolodex   Cards", "Exit  /  Leave  Report Menu",
};
constexpr int choiceCol(int i) {
  return i < kPerColumn ? 10 : 45;
}
// F1's help topic: row / 2 - 4 in the left column (2 to 5), row / 2 in
// the right one (6 to 9).
constexpr int helpTopic(int i) {
  return i < kPerColumn ? choiceRow(i) / 2 - 4 : choiceRow(i) / 2;
}
// Right and left: the other column, same row.
constexpr int nextRight(int i) {
  return (i + kPerColumn) % kChoiceCount;
}
constexpr int nextLeft(int i) {
  return nextRight(i);
}
}  // namespace consignor_menu

// Both menus on the report menu screen: frame rows 6-23, the status on
// row 25 cut to 47 characters; each key blanks columns 1-50 (vendors) or
// 1-59 (consignors) of row 25.
inline constexpr int kMenuStatusRow = 25;

inline constexpr ReportMenu kVendorMenu = {
    {"Module 42", "    Vendor Reports    ", 6, 23, vendor_menu::kChoices, supplier_menu::choiceRow,
     vendor_menu::choiceCol, kMenuStatusRow, 47},
    vendor_menu::helpTopic,
    vendor_menu::nextRight,
    vendor_menu::nextLeft,
    {kMenuStatusRow, 50, 15, false},
};

inline constexpr ReportMenu kConsignorMenu = {
    {"Module 36", "  Consignor Reports   ", 6, 23, consignor_menu::kChoices,
     supplier_menu::choiceRow, consignor_menu::choiceCol, kMenuStatusRow, 47},
    consignor_menu::helpTopic,
    consignor_menu::nextRight,
    consignor_menu::nextLeft,
    {kMenuStatusRow, 59, 15, false},
};

}  // namespace korvu
