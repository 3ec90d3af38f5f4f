/*
 * Checks the characters drawBox leaves on the screen for both line styles, with and without
 * filling.
 */
#include "frame/box_drawing.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

TEST(BoxDrawing, FramesInBothLinesFilledOrNot) {
  Screen s;
  s.printAt(3, 3, "keep");
  drawBox(s, 2, 1, 4, 8, BoxLine::Double, false);
  EXPECT_EQ(s.span(2, 1, 8), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(s.span(3, 1, 8), "\xBA keep \xBA");
  EXPECT_EQ(s.span(4, 1, 8), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  // The same box drawn again with the default fill blanks the word that the unfilled one left
  // standing.
  drawBox(s, 2, 1, 4, 8, BoxLine::Single);
  EXPECT_EQ(s.span(2, 1, 8), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(s.span(3, 1, 8), "\xB3      \xB3");
  EXPECT_EQ(s.span(4, 1, 8), "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
}

}  // namespace
}  // namespace korvu
