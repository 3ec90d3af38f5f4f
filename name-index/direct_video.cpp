/*
 * Hands rectangle copies unchanged to SCRNRECT and writes text cell by cell on display page 0.
 */
#include "name-index/direct_video.h"

#include "frame/screen_rect.h"
#include "platform/screen.h"

namespace korvu {

void VIDRECT(Screen& screen, int top, int left, int bottom, int right, int mode,
             std::span<std::uint16_t> buffer) {
  SCRNRECT(screen, top, left, bottom, right, mode, buffer);
}

void SCRNWRITE(Screen& screen, std::string_view text, int row, int col) {
  if (row < 1 || col < 1 || col > Screen::kCols) return;
  // Cells count from 0: row 12, column 79 is 11 * 80 + 78 = 958, so a third character reaches 960,
  // which is row 13, column 1.
  int cell = (row - 1) * Screen::kCols + (col - 1);
  for (const char c : text) {
    if (cell >= Screen::kRows * Screen::kCols) return;
    const int r = cell / Screen::kCols + 1;
    const int k = cell % Screen::kCols + 1;
    // Reading the cell first carries its attribute through the write.
    Cell now = screen.cell(0, r, k);
    now.ch = static_cast<std::uint8_t>(c);
    screen.setCell(0, r, k, now);
    ++cell;
  }
}

}  // namespace korvu
