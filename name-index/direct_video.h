// The screen routines the account programs write their lists with: a
// rectangle save and restore and a text writer that leaves the colours as
// they are. Both work on display page 0, as the PC's video memory does.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace korvu {

class Screen;

// Mode not 0 copies the rectangle's cells (rows top to bottom, columns left
// to right, both included) into `buffer`, one word a cell (low byte the
// character, high byte the attribute), the rows one after another; mode 0
// copies them back. The same effect as SCRNRECT.
void VIDRECT(Screen& screen, int top, int left, int bottom, int right, int mode,
             std::span<std::uint16_t> buffer);

// Writes the characters of `text` into consecutive cells from row, col
// (past column 80 on into the next row, never past row 25), leaving every
// attribute and the cursor as they are.
void SCRNWRITE(Screen& screen, std::string_view text, int row, int col);

}  // namespace korvu
