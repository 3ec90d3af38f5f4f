// The System Reports menu screen, in one place: every row, column, text and
// colour the menu draws.
//
//   row  1      banner line                      (header, colour SCRCOLOR on 0)
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 41"
//   rows 6-23   double-line frame, columns 2-79; title box on rows 6-8 with
//               "    System Reports    " at row 7, column 30 (0 on SCRCOLOR)
//   rows 11-19  the five choices at column 30, every other row (7 on 0; the
//               current one 0 on SCRCOLOR)
//   row 24      "SYSXXX:" and STATTEXT (15 on 0), the key-state text at 61
//   row 25      the message line
#pragma once

#include <array>
#include <string_view>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu {

namespace menu_screen {
inline constexpr const char* kModuleText = "Module 41";
inline constexpr const char* kTitle = "    System Reports    ";
inline constexpr int kTitleWidth = 22;

inline constexpr int kFrameTop = 6;
inline constexpr int kFrameBottom = 23;
inline constexpr int kFrameLeft = 2;
inline constexpr int kFrameRight = 79;
inline constexpr int kTitleRow = 7;
inline constexpr int kTitleCol = 30;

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

inline constexpr int kStatusRow = 24;
inline constexpr int kStatusLastCol = 60;  // the key-state text begins at 61
}  // namespace menu_screen

// The whole menu screen on the active page, `current` highlighted.
void paintMenuScreen(Screen& s, const Context& c, const HeaderDate& date, int current);
// Choice i in its colours: 0 on SCRCOLOR when it is the current one.
void drawChoice(Screen& s, const Context& c, int i, bool current);
// Row 24 blank up to the key-state text (each key at the menu).
void clearStatusRow(Screen& s);

}  // namespace korvu
