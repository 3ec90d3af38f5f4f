// The Commission Reports menu, in one place:
//
//   rows 1-4    the frame's header, "Module 35" at column 70
//   rows 6-23   double-line frame, columns 2-79; title box on rows 6-8 with
//               "  Commission Reports  " at row 7, column 30 (0 on SCRCOLOR)
//   rows 12-20  five choices of 24 characters at column 29, every other row
//               (7 on 0; the current one 0 on SCRCOLOR)
//   rows 20-21  the date range, from column 29
//   row 25      "SYSXXX:" and STATTEXT (15 on 0); the message line, blanked
//               (columns 1-60) by a key when it shows anything
//
// Up and down only; F1's help topics are 1 to 5 in order.
#pragma once

#include <array>
#include <string_view>

#include "frame/report_program.h"

namespace korvu {

namespace commission_menu {
inline constexpr int kChoiceCount = 5;
inline constexpr std::array<std::string_view, kChoiceCount> kChoices = {
    "Commission Report Review", "Commission Report Detail", "Commission Report (Paid)",
    "Edit  Commission   Table", "Exit This Selection Menu",
};
constexpr int choiceRow(int i) {
  return 12 + 2 * i;
}
inline constexpr int kChoiceCol = 29;
constexpr int choiceCol(int) {
  return kChoiceCol;
}
constexpr int helpTopic(int i) {
  return i + 1;
}
inline constexpr int kStatusRow = 25;

inline constexpr ReportMenu kMenu = {
    {"Module 35", "  Commission Reports  ", 6, 23, kChoices, choiceRow, choiceCol, kStatusRow, 47},
    helpTopic,
    nullptr,
    nullptr,
    {kStatusRow, 60, 15, true},
};
}  // namespace commission_menu

}  // namespace korvu
