/*
 * Draws frames by printing strings of box characters at given rows and columns. drawBox prints the
 * top line, the sides row by row and the bottom line, and drawTitledFrame sets a smaller title box
 * into a frame that drawBox has made.
 */
#include "frame/box_drawing.h"

#include <string>

#include "platform/box_chars.h"

namespace korvu {

void drawBox(Screen& screen, int top, int left, int bottom, int right, BoxLine line, bool fill) {
  const bool dbl = line == BoxLine::Double;
  const char h = dbl ? box::kDoubleHorizontal : box::kHorizontal;
  const char v = dbl ? box::kDoubleVertical : box::kVertical;
  // Corners at columns 1 and 8 leave 6 cells between them. The lower limit of 0 keeps touching or
  // crossed columns from turning into a huge unsigned length.
  const auto inner = static_cast<std::size_t>(std::max(0, right - left - 1));
  screen.printAt(top, left,
                 (dbl ? box::kDoubleTopLeft : box::kTopLeft) + std::string(inner, h) +
                     (dbl ? box::kDoubleTopRight : box::kTopRight));
  for (int row = top + 1; row < bottom; ++row) {
    if (fill) {
      screen.printAt(row, left, v + std::string(inner, ' ') + v);
    } else {
      screen.printAt(row, left, std::string(1, v));
      screen.printAt(row, right, std::string(1, v));
    }
  }
  screen.printAt(bottom, left,
                 (dbl ? box::kDoubleBottomLeft : box::kBottomLeft) + std::string(inner, h) +
                     (dbl ? box::kDoubleBottomRight : box::kBottomRight));
}

void drawTitledFrame(Screen& screen, int top, int left, int bottom, int right, int titleCol,
                     int titleWidth) {
  // The frame must come first: its filled rows would wipe out the title box.
  drawBox(screen, top, left, bottom, right, BoxLine::Double);
  // For titleCol 30 and titleWidth 20 the sides stand at columns 29 and 50, just outside the
  // title's cells 30 to 49.
  const int boxLeft = titleCol - 1;
  const int boxRight = titleCol + titleWidth;
  screen.printAt(top, boxLeft, std::string(1, box::kDoubleDownTee));
  screen.printAt(top, boxRight, std::string(1, box::kDoubleDownTee));
  screen.printAt(top + 1, boxLeft, std::string(1, box::kDoubleVertical));
  screen.printAt(top + 1, boxRight, std::string(1, box::kDoubleVertical));
  screen.printAt(top + 2, boxLeft,
                 box::kDoubleBottomLeft +
                     std::string(static_cast<std::size_t>(titleWidth), box::kDoubleHorizontal) +
                     box::kDoubleBottomRight);
}

}  // namespace korvu
