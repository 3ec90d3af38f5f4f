// The Vendor Reports menu screen, in one place: every row, column, text
// and colour the menu draws.
//
//   row  1      banner line
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 42"
//   rows 6-23   double-line frame, columns 2-79; title box on rows 6-8 with
//               "    Vendor Reports    " at row 7, column 30 (0 on SCRCOLOR)
//   rows 12-18  two columns of four choices at columns 12 and 43, every
//               other row (7 on 0; the current one 0 on SCRCOLOR)
//   row 25      "SYSXXX:" and STATTEXT (15 on 0): the message line; the
//               key-state text at 61
#pragma once

#include <array>
#include <string_view>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu {

namespace vendor_menu {
inline constexpr const char* kModuleText = "Module 42";
inline constexpr const char* kTitle = "    Vendor Reports    ";
inline constexpr int kTitleWidth = 22;
inline constexpr int kTitleRow = 7;
inline constexpr int kTitleCol = 30;

inline constexpr int kChoiceCount = 8;
inline constexpr int kPerColumn = 4;
// Choice i: 0 to 3 the left column, 4 to 7 the right one, top down.
inline constexpr std::array<std::string_view, kChoiceCount> kChoices = {
    "Vendor List By Account No.", "Vendor List Alphabetically", "Vendor List / Print Labels",
    "Vendor List / Rolodex Card", "Vendor /  Complete History", "Purchase Order Report Menu",
    "Vendor   Activity   Report", "Exit  /   Leave  This Menu",
};
constexpr int choiceRow(int i) {
  return 12 + 2 * (i % kPerColumn);
}
constexpr int choiceCol(int i) {
  return i < kPerColumn ? 12 : 43;
}
// F1's help topic: row / 2 - 4, the two choices of a row sharing it.
constexpr int helpTopic(int i) {
  return choiceRow(i) / 2 - 4;
}
// The bar's moves: down and up run through both columns; right and left
// cross to the other column, from the far side one row on.
constexpr int nextDown(int i) {
  return (i + 1) % kChoiceCount;
}
constexpr int nextUp(int i) {
  return (i + kChoiceCount - 1) % kChoiceCount;
}
constexpr int nextRight(int i) {
  return i < kPerColumn ? i + kPerColumn : (i - kPerColumn + 1) % kPerColumn;
}
constexpr int nextLeft(int i) {
  return i >= kPerColumn ? i - kPerColumn : kPerColumn + (i + kPerColumn - 1) % kPerColumn;
}

inline constexpr int kStatusRow = 25;
inline constexpr int kStatusBlankCols = 50;  // each key blanks columns 1-50
}  // namespace vendor_menu

// The whole menu screen on the active page, `current` highlighted.
void paintVendorMenu(Screen& s, const Context& c, const HeaderDate& date, int current);
// Choice i in its colours: 0 on SCRCOLOR when it is the current one.
void drawVendorChoice(Screen& s, const Context& c, int i, bool current);
// Columns 1-50 of row 25 blank (each key at the menu).
void clearVendorStatus(Screen& s);

}  // namespace korvu
