// The screen of Edit Chart of Accounts, in one place: every row, column,
// text and colour the program draws.
//
//   row  1      banner line                       (header, SCRCOLOR on 0)
//   rows 2-4    header boxes: weekday, date, "Edit Chart of Accounts"
//               (0 on 7), clock, "Module 31"
//   rows 5-23   double-line frame, columns 2-79 (7 on 0)
//   row  6      the column titles from column 5 (SCRCOLOR on 0), rules on
//               row 7
//   rows 8-19   the twelve ranges: text at columns 5-15, heading at 19
//               (SCRCOLOR on 0; the current range's text in 0 on SCRCOLOR)
//   rows 8-19   single-line frame at columns 44-75 around the ten lines:
//               rows 9-18, a blank at 45, the account at 46-49 (the current
//               line's in 0 on SCRCOLOR), its name at 54-73 (7 on 0)
//   rows 21-22  the key help from column 4
//   row  24     the prompt from column 2 (15 on 0) with the blinking
//               pointer; while a name is typed, the brackets at columns 33
//               and 54 and the name at 34-53
//   row  25     the message line and the key-state text
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu::chart {

namespace layout {
inline constexpr const char* kModuleText = "Module 31";
inline constexpr const char* kTitle = "Edit Chart of Accounts";

inline constexpr int kFrameTop = 5;
inline constexpr int kFrameBottom = 23;
inline constexpr int kFrameLeft = 2;
inline constexpr int kFrameRight = 79;
inline constexpr int kTitlesRow = 6;
inline constexpr int kRulesRow = 7;
inline constexpr int kRangeRow = 8;  // range i at row 7 + i
inline constexpr int kRangeTextCol = 5;
inline constexpr int kRangeTextLastCol = 15;
inline constexpr int kRangeHeadingCol = 19;
inline constexpr int kLinesTop = 8;  // the lines' frame
inline constexpr int kLinesBottom = 19;
inline constexpr int kLinesLeft = 44;
inline constexpr int kLinesRight = 75;
inline constexpr int kAccountCol = 46;
inline constexpr int kNameCol = 54;
inline constexpr int kHelpRow = 21;
inline constexpr int kHelpCol = 4;

inline constexpr int kPromptRow = 24;
inline constexpr int kPromptCol = 2;
inline constexpr int kPointerCol = 32;  // in the name prompt
inline constexpr int kNameFirstCol = 34;
inline constexpr int kNameLastCol = 53;
inline constexpr int kCheckingFirstCol = 45;  // after "CHECKING / "

inline constexpr int kMessageRow = 25;
inline constexpr int kMessageCol = 2;
inline constexpr int kMessageLastCol = 60;
}  // namespace layout

// The main prompts of row 24.
inline constexpr const char* kSelectPrompt =
    "SYS153:After Selecting the Account to Edit Press Enter ";
inline constexpr const char* kNextPrompt = "SYS152:After Selecting Account to Edit Press Enter ";
inline constexpr const char* kNamePrompt = "SYS154:Enter New Account Name ";
inline constexpr const char* kDepartmentPrompt = "SYS154:Enter Department Name  ";

// One line of the page: its account text and name.
struct PageLine {
  std::string account;  // "1000", "0003"
  std::string name;     // 20 characters
};

// Rows 1 to 25 as the program starts, without the page. The caller runs
// the clock.
void paintChartScreen(Screen& s, const Context& c, const HeaderDate& date);
// The ranges' texts, the current one (1 to 12) marked.
void drawRanges(Screen& s, const Context& c, int current);
// The ten lines of rows 9 to 18, the line on `currentRow` marked.
void drawPage(Screen& s, const Context& c, const std::vector<PageLine>& lines, int currentRow);
// A name shown at column 54 of `row`.
void drawName(Screen& s, int row, std::string_view name);

// Row 24 blanked, then `prompt` and the blinking pointer after it.
void drawPrompt(Screen& s, std::string_view prompt);
// Row 24 blanked, then the name prompt, the pointer, the brackets and
// `inside` (20 characters: blanks, or the checking prefix and blanks).
void drawNamePrompt(Screen& s, std::string_view prompt, std::string_view inside);
// A character typed at `col` of row 24.
void drawTyped(Screen& s, int col, char ch);

// Row 25, columns 2 to 60, blanked (every key does this first).
void blankMessageArea(Screen& s);
// `text` at row 25, column 2, in 15 on 0, without a tone.
void drawPlainMessage(Screen& s, std::string_view text);

}  // namespace korvu::chart
