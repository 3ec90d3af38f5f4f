// SCRNRECT: saves a rectangle of display page 0 into a buffer of 16-bit
// words, or writes it back, cell by cell (the monochrome display's way of
// putting back what a pop-up covered).
//
// One word per cell, low byte the character, high byte the attribute,
// row by row from the top and left to right within a row: rows r1 to r2
// and columns c1 to c2 take (r2 - r1 + 1) * (c2 - c1 + 1) words.
#pragma once

#include <cstdint>
#include <span>

namespace korvu {

class Screen;

// Rows and columns count from 1, both bounds included, and are kept to
// the screen. Mode not 0 saves into the caller's buffer, mode 0 writes it
// back; a buffer shorter than the rectangle takes (or gives) only the
// cells it has room for, never more. The cursor is not moved.
void SCRNRECT(Screen& screen, int top, int left, int bottom, int right, int mode,
              std::span<std::uint16_t> buffer);

}  // namespace korvu
