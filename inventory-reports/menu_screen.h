// The Inventory Reports menu, in one place.
//
//   row  1      banner line                      (header, colour SCRCOLOR on 0)
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 38"
//   rows 6-24   double-line frame, columns 2-79; title box on rows 6-8 with
//               "  Inventory Reports   " at row 7, column 30 (0 on SCRCOLOR)
//   rows 12-20  ten choices of 19 characters at columns 17 and 47, every
//               other row (7 on 0; the highlighted one 0 on SCRCOLOR)
//   row 25      "SYSXXX:" and STATTEXT (15 on 0), the message line, the
//               key-state text at 61; each key blanks columns 1-59 (7 on 0)
//
// Choice i: 0 to 4 the left column, 5 to 9 the right one, top down; down
// and up run through both columns, Right and Left cross to the other
// column on the same row.
#pragma once

#include <array>
#include <string_view>

#include "frame/report_program.h"
#include "platform/screen.h"

namespace korvu::inventory_menu {

inline constexpr const char* kModuleText = "Module 38";
inline constexpr int kChoiceCount = 10;
inline constexpr int kPerColumn = 5;
inline constexpr int kChoiceWidth = 19;

enum Choice {
  kAnalysis,
  kCost,
  kList,
  kDetail,
  kReorder,
  kSale,
  kComponents,
  kMatrix,
  kOnOrder,
  kExit,
};

inline constexpr std::array<std::string_view, kChoiceCount> kChoices = {
    "Inventory Analysis ", "In Stock  ( Cost ) ", "In Stock  ( List ) ", "Inventory (Detail) ",
    "Inventory  Reorder ", "Sale Items / Dates ", "Component Table(s) ", "Matrix    (Detail) ",
    "Inventory On Order ", "Exit / Leave  Menu ",
};
// HELPTOPIC of each choice.
inline constexpr std::array<int, kChoiceCount> kTopics = {1, 2, 2, 3, 4, 10, 5, 11, 12, 9};

constexpr int choiceRow(int i) {
  return 12 + 2 * (i % kPerColumn);
}
constexpr int choiceCol(int i) {
  return i < kPerColumn ? 17 : 47;
}
constexpr int helpTopic(int i) {
  return kTopics[static_cast<std::size_t>(i)];
}
constexpr int otherColumn(int i) {
  return (i + kPerColumn) % kChoiceCount;
}

inline constexpr ReportMenu kMenu = {
    {kModuleText, "  Inventory Reports   ", 6, 24, kChoices, choiceRow, choiceCol, 25, 59},
    helpTopic,
    otherColumn,
    otherColumn,
    {25, 59, 7, false},
};

// MENUBAR: the 19 characters of choice i printed again in the current
// colour.
void MENUBAR(Screen& s, int i);

}  // namespace korvu::inventory_menu
