/*
 * Copies a rectangle of screen page 0 into a buffer, or back when mode is 0, row by row.
 */
#include "frame/screen_rect.h"

#include <algorithm>

#include "platform/screen.h"

namespace korvu {

void SCRNRECT(Screen& screen, int top, int left, int bottom, int right, int mode,
              std::span<std::uint16_t> buffer) {
  // The buffer is packed by the clipped rectangle, so saving and restoring need the same corners.
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, Screen::kRows);
  right = std::min(right, Screen::kCols);
  std::size_t i = 0;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      // A short buffer ends the copy early, leaving the remaining cells untouched.
      if (i >= buffer.size()) return;
      std::uint16_t& word = buffer[i++];
      if (mode != 0) {
        const Cell cell = screen.cell(0, r, c);
        // Character in the low byte, attribute in the high: 0x41 with attribute 7 gives 0x0741.
        word = static_cast<std::uint16_t>(cell.ch | (cell.attr << 8));
      } else {
        screen.setCell(
            0, r, c,
            Cell{static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)});
      }
    }
  }
}

}  // namespace korvu
