/*
 * Checks both ways SAVEWIN works by drawing, saving, overwriting, restoring and reading the cells
 * back.
 */
#include "desk/save_win.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

// The rectangle passed in contains neither (1, 1) nor (25, 70), yet both come back.
TEST(SaveWin, ColourCopiesWholePagesSoPage2IsWhatComesBack) {
  Screen s;
  WindowBuffer buffer;
  s.printAt(1, 1, "caller");
  s.printAt(25, 70, "corner");
  SAVEWIN(s, buffer, false, {5, 4, 24, 48}, 1, 0, 2);
  s.printAt(1, 1, "pop-up");
  s.printAt(25, 70, "pop-up");
  s.setActivePage(2);
  s.printAt(3, 3, "page 2");  // the caller changed page 2 meanwhile
  s.setActivePage(0);
  SAVEWIN(s, buffer, false, {5, 4, 24, 48}, 0, 2, 0);
  EXPECT_EQ(s.span(1, 1, 6), "caller");  // outside the rectangle too
  EXPECT_EQ(s.span(25, 70, 75), "corner");
  EXPECT_EQ(s.span(3, 3, 8), "page 2");
}

// Row 4 is just above the rectangle and keeps the later text. The colour returns with the
// characters, and the buffer has its full size though 20 x 45 = 900 cells were saved.
TEST(SaveWin, MonochromeKeepsTheRectangleOnly) {
  Screen s;
  WindowBuffer buffer;
  s.color(15, 1);
  s.printAt(5, 4, "inside");
  s.printAt(4, 4, "above");
  SAVEWIN(s, buffer, true, {5, 4, 24, 48}, 1, 0, 2);
  s.color(7, 0);
  s.printAt(5, 4, "xxxxxx");
  s.printAt(4, 4, "yyyyy");
  SAVEWIN(s, buffer, true, {5, 4, 24, 48}, 0, 2, 0);
  EXPECT_EQ(s.span(5, 4, 9), "inside");
  EXPECT_EQ(s.attrAt(5, 4), attrOf(15, 1));
  EXPECT_EQ(s.span(4, 4, 8), "yyyyy");
  EXPECT_EQ(buffer.words().size(), WindowBuffer::kWords);
}

}  // namespace
}  // namespace korvu
