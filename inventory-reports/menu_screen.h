// The Inventory Reports menu screen, in one place.
//
//   row  1      banner line                      (header, colour SCRCOLOR on 0)
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 38"
//   rows 6-24   double-line frame, columns 2-79; title box on rows 6-8 with
//               "  Inventory Reports   " at row 7, column 30 (0 on SCRCOLOR)
//   rows 12-20  ten choices at columns 17 and 47, every other row (7 on 0;
//               the highlighted one 0 on SCRCOLOR)
//   row 25      "SYSXXX:" and STATTEXT (15 on 0), the message line, the
//               key-state text at 61
#pragma once

#include <array>
#include <string_view>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu::inventory_menu {

inline constexpr const char* kModuleText = "Module 38";
inline constexpr const char* kTitle = "  Inventory Reports   ";
inline constexpr int kTitleWidth = 22;
inline constexpr int kFrameTop = 6;
inline constexpr int kFrameBottom = 24;
inline constexpr int kTitleRow = 7;
inline constexpr int kTitleCol = 30;
inline constexpr int kFirstRow = 12;
inline constexpr int kLastRow = 20;
inline constexpr int kLeftCol = 17;
inline constexpr int kRightCol = 47;
inline constexpr int kChoiceWidth = 19;

struct Choice {
  std::string_view text;
  int topic;  // HELPTOPIC
};

// Choice at (row, column): rows 12..20 step 2, columns 17 and 47.
const Choice& choiceAt(int row, int col);

inline constexpr std::string_view kAnalysis = "Inventory Analysis";
inline constexpr std::string_view kCost = "In Stock  ( Cost )";
inline constexpr std::string_view kList = "In Stock  ( List )";
inline constexpr std::string_view kDetail = "Inventory (Detail)";
inline constexpr std::string_view kReorder = "Inventory  Reorder";
inline constexpr std::string_view kSale = "Sale Items / Dates";
inline constexpr std::string_view kComponents = "Component Table(s)";
inline constexpr std::string_view kMatrix = "Matrix    (Detail)";
inline constexpr std::string_view kOnOrder = "Inventory On Order";
inline constexpr std::string_view kExit = "Exit / Leave  Menu";

// The whole menu screen on the active page, (row, col) highlighted.
void paintMenuScreen(Screen& s, const Context& c, const HeaderDate& date, int row, int col);
// MENUBAR: the 19 characters at (row, col) printed again in the current colour.
void MENUBAR(Screen& s, int row, int col);
// The choice at (row, col) in its colours.
void drawChoice(Screen& s, const Context& c, int row, int col, bool highlighted);

}  // namespace korvu::inventory_menu
