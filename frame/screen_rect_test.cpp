/*
 * Drives SCRNRECT against a Screen. One test saves a rectangle, overwrites it and its surroundings
 * and writes it back; the other saves into buffers smaller than, or exactly as long as, what is
 * asked for. The saved words are checked as well as the screen, which pins down the cell order
 * too.
 */
#include "frame/screen_rect.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/screen.h"

namespace korvu {
namespace {

TEST(ScreenRect, RestoreBringsBackCharactersAndAttributesIncludingBlinkAndBright) {
  Screen s;
  s.locate(9, 14);
  s.color(31, 4);  // bright white blinking on red
  s.print("AB");
  s.color(14, 1);
  s.print("C");
  std::array<std::uint16_t, 2002> buffer{};
  SCRNRECT(s, 9, 14, 10, 16, 1, buffer);
  EXPECT_EQ(buffer[0], 'A' | (attrOf(31, 4) << 8));
  EXPECT_EQ(buffer[2], 'C' | (attrOf(14, 1) << 8));
  EXPECT_EQ(buffer[3], ' ' | (attrOf(7, 0) << 8));  // row 10 next

  s.color(0, 7);
  // The overwrite reaches one cell beyond the rectangle on every side (rows 8 to 11, columns 13 to
  // 17), so a restore that spilled over would erase a "#".
  for (int r = 8; r <= 11; ++r) {
    s.locate(r, 13);
    s.print("#####");
  }
  SCRNRECT(s, 9, 14, 10, 16, 0, buffer);
  EXPECT_EQ(s.span(9, 13, 17), "#ABC#");
  EXPECT_EQ(s.span(10, 13, 17), "#   #");
  EXPECT_EQ(s.span(8, 13, 17), "#####");
  EXPECT_EQ(s.attrAt(9, 14), attrOf(31, 4));
  EXPECT_EQ(s.attrAt(9, 16), attrOf(14, 1));
  EXPECT_EQ(s.attrAt(10, 14), attrOf(7, 0));
  EXPECT_EQ(s.attrAt(9, 13), attrOf(0, 7));
}

TEST(ScreenRect, OneCellIsOneWordAndAShortBufferNeverOverflows) {
  Screen s;
  s.locate(1, 1);
  s.print("XY");
  std::array<std::uint16_t, 3> buffer{0xEEEE, 0xEEEE, 0xEEEE};
  SCRNRECT(s, 1, 2, 1, 2, 1, std::span(buffer).first(1));
  EXPECT_EQ(buffer[0], 'Y' | (attrOf(7, 0) << 8));
  EXPECT_EQ(buffer[1], 0xEEEE);
  // The whole screen into three words: only three are written.
  SCRNRECT(s, 1, 1, 25, 80, 1, buffer);
  EXPECT_EQ(buffer[0] & 0xFF, 'X');
  EXPECT_EQ(buffer[1] & 0xFF, 'Y');
  EXPECT_EQ(buffer[2] & 0xFF, ' ');
}

}  // namespace
}  // namespace korvu
