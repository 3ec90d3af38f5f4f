/*
 * Positions and prints text, with blanking and messages both going through putText so its clipping
 * covers them too.
 */
#include "cash-journal/journal_screen.h"

#include <algorithm>
#include <string>

namespace korvu {

void putText(Screen& s, int row, int col, std::string_view text) {
  s.locate(row, col);
  // Column 80 leaves room for one character; past it, max stops a negative count becoming a huge
  // size_t.
  const auto room = static_cast<std::size_t>(std::max(0, Screen::kCols - col + 1));
  s.print(text.substr(0, room));
}

void blankCells(Screen& s, int row, int col, int n) {
  s.color(7, 0);
  putText(s, row, col, std::string(static_cast<std::size_t>(n), ' '));
}

void drawMessage(Screen& s, std::string_view text) {
  s.color(15, 0);
  putText(s, journal_screen::kMessageRow, journal_screen::kMessageCol, text);
}

}  // namespace korvu
