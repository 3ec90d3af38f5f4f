#include "screen-save/save_screen.h"

#include <algorithm>
#include <string>

#include "platform/screen.h"

namespace korvu {

void ScreenSave::SAVESCRN(Screen& screen, int monoflag, int top, int left, int bottom, int right,
                          int mode, int source, int target) {
  if (monoflag == 0) {
    screen.copyPage(source, target);
    return;
  }
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, Screen::kRows);
  right = std::min(right, Screen::kCols);
  const int page = screen.activePage();
  if (mode != 0) {
    for (int r = top; r <= bottom; ++r) {
      for (int c = left; c <= right; ++c) {
        const Cell cell = screen.cell(page, r, c);
        chars_[r][c] = cell.ch;
        attrs_[r][c] = cell.attr;
      }
    }
    return;
  }
  // Written cell by cell rather than printed, so the last cell of row 25
  // never scrolls the screen; the cursor and colour are left as they were.
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      const int a = attrs_[r][c];
      const int fg = (a & 15) + ((a & 0x80) ? 16 : 0);
      const int bg = (a / 16) & 7;
      screen.setCell(page, r, c, Cell{static_cast<std::uint8_t>(chars_[r][c]), attrOf(fg, bg)});
    }
  }
}

}  // namespace korvu
