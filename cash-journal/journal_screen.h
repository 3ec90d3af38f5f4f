// What the screens of both cash journals draw alike: text clipped at
// column 80, blanked cells and the message line (row 25, column 2).
#pragma once

#include <string_view>

#include "platform/screen.h"

namespace korvu {

namespace journal_screen {
inline constexpr int kMessageRow = 25;
inline constexpr int kMessageCol = 2;
inline constexpr int kStoppedRow = 24;  // a posting stopped part way
}  // namespace journal_screen

// `text` at (row, col) in the current colour, never past column 80.
void putText(Screen& s, int row, int col, std::string_view text);
// `n` cells blanked from (row, col), in 7 on 0.
void blankCells(Screen& s, int row, int col, int n);
// `text` on the message line (row 25, column 2) in 15 on 0.
void drawMessage(Screen& s, std::string_view text);

}  // namespace korvu
