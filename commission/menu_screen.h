// The Commission Reports menu screen, in one place:
//
//   rows 1-4    the frame's header, "Module 35" at column 70
//   rows 6-23   double-line frame, columns 2-79; title box on rows 6-8 with
//               "  Commission Reports  " at row 7, column 30 (0 on SCRCOLOR)
//   rows 12-20  five choices of 24 characters at column 29, every other row
//               (7 on 0; the current one 0 on SCRCOLOR)
//   rows 20-21  the date range, from column 29
//   row 25      "SYSXXX:" and STATTEXT (15 on 0); the message line
#pragma once

#include <array>
#include <string_view>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu {

namespace commission_menu {
inline constexpr const char* kModuleText = "Module 35";
inline constexpr const char* kTitle = "  Commission Reports  ";
inline constexpr int kTitleWidth = 22;
inline constexpr int kTitleRow = 7;
inline constexpr int kTitleCol = 30;
inline constexpr int kChoiceCount = 5;
inline constexpr int kChoiceCol = 29;
inline constexpr std::array<std::string_view, kChoiceCount> kChoices = {
    "Commission Report Review", "Commission Report Detail", "Commission Report (Paid)",
    "Edit  Commission   Table", "Exit This Selection Menu",
};
constexpr int choiceRow(int i) {
  return 12 + 2 * i;
}
inline constexpr int kStatusRow = 25;
}  // namespace commission_menu

void paintCommissionMenu(Screen& s, const Context& c, const HeaderDate& date, int current);
void drawCommissionChoice(Screen& s, const Context& c, int i, bool current);

}  // namespace korvu
