// The System Reports menu, in one place: every row, column, text and
// colour the menu draws.
//
//   row  1      banner line                      (header, colour SCRCOLOR on 0)
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 41"
//   rows 6-23   double-line frame, columns 2-79; title box on rows 6-8 with
//               "    System Reports    " at row 7, column 30 (0 on SCRCOLOR)
//   rows 11-19  the five choices at column 30, every other row (7 on 0; the
//               current one 0 on SCRCOLOR)
//   row 24      "SYSXXX:" and STATTEXT (15 on 0), the key-state text at 61;
//               each key blanks it up to column 60
//   row 25      the message line
//
// Up and down only; F1's help topics are 1 to 5 in order.
#pragma once

#include <array>
#include <string_view>

#include "frame/report_program.h"
#include "platform/screen.h"

namespace korvu {

namespace menu_screen {
inline constexpr const char* kModuleText = "Module 41";

inline constexpr int kChoiceCol = 30;
inline constexpr int kChoiceCount = 5;
inline constexpr std::array<std::string_view, kChoiceCount> kChoices = {
    "System Files Directory", "System Files Functions", "System SYSXXX:Messages",
    "System Support Numbers", "Exit / Leave This Menu",
};
// Choice i (0 to 4) stands on row 11 + 2 i.
constexpr int choiceRow(int i) {
  return 11 + 2 * i;
}
constexpr int choiceCol(int) {
  return kChoiceCol;
}
constexpr int helpTopic(int i) {
  return i + 1;
}

inline constexpr int kStatusRow = 24;
inline constexpr int kStatusLastCol = 60;  // the key-state text begins at 61

inline constexpr ReportMenu kMenu = {
    {kModuleText, "    System Reports    ", 6, 23, kChoices, choiceRow, choiceCol, kStatusRow,
     kStatusLastCol - 1},
    helpTopic,
    nullptr,
    nullptr,
    {kStatusRow, kStatusLastCol, 15, false},
};
}  // namespace menu_screen

// Row 24 blank up to the key-state text (each key at the menu).
void clearStatusRow(Screen& s);

}  // namespace korvu
