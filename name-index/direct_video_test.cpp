/*
 * Tests the two screen routines by what they leave on a Screen: a rectangle saved, overwritten and
 * restored, and text written over coloured cells, across a row end and at the bottom corner.
 */
#include "name-index/direct_video.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/screen.h"

namespace korvu {
namespace {

TEST(DirectVideo, SaveAndRestoreGiveBackCharactersAndColours) {
  Screen screen;
  screen.color(31, 4);  // blinking bright white on red
  screen.printAt(8, 8, "ABCDEFGHIJ");
  screen.color(0, 7);
  screen.printAt(9, 8, "klmnopqrst");
  std::array<std::uint16_t, 2001> buffer{};
  VIDRECT(screen, 8, 8, 9, 17, 1, buffer);
  EXPECT_EQ(buffer[0], 'A' | (attrOf(31, 4) << 8));
  // The rectangle is 10 columns wide (8 to 17), so its second row starts at word 10.
  EXPECT_EQ(buffer[10], 'k' | (attrOf(0, 7) << 8));  // rows follow without gaps
  screen.color(7, 0);
  // Twenty characters cover columns 8 to 27, past the rectangle's right edge at 17, so the restore
  // must leave columns 18 to 27 alone.
  screen.printAt(8, 8, "xxxxxxxxxxxxxxxxxxxx");
  screen.printAt(9, 8, "yyyyyyyyyyyyyyyyyyyy");
  VIDRECT(screen, 8, 8, 9, 17, 0, buffer);
  EXPECT_EQ(screen.span(8, 8, 17), "ABCDEFGHIJ");
  EXPECT_EQ(screen.attrAt(8, 8), attrOf(31, 4));
  EXPECT_EQ(screen.span(9, 8, 17), "klmnopqrst");
  EXPECT_EQ(screen.attrAt(9, 17), attrOf(0, 7));
  EXPECT_EQ(screen.span(8, 18, 27), "xxxxxxxxxx");  // outside the rectangle
}

TEST(DirectVideo, ScreenWriteKeepsTheColoursAndTheCursor) {
  Screen screen;
  screen.color(0, 7);
  screen.printAt(11, 9, std::string(64, ' '));
  // The cursor is parked away from the text, so a write that moved it would show.
  screen.locate(3, 4);
  SCRNWRITE(screen, " 00042  SMITH", 11, 9);
  EXPECT_EQ(screen.span(11, 9, 21), " 00042  SMITH");
  EXPECT_EQ(screen.attrAt(11, 15), attrOf(0, 7));
  EXPECT_EQ(screen.row(), 3);
  EXPECT_EQ(screen.col(), 4);
  // Past column 80 the text goes on in the next row; never past row 25.
  SCRNWRITE(screen, "WXYZ", 12, 79);
  EXPECT_EQ(screen.span(12, 79, 80), "WX");
  EXPECT_EQ(screen.span(13, 1, 2), "YZ");
  SCRNWRITE(screen, "END", 25, 79);
  EXPECT_EQ(screen.span(25, 79, 80), "EN");
  // The D is dropped, not wrapped round to the top row.
  EXPECT_EQ(screen.charAt(1, 1), ' ');
}

}  // namespace
}  // namespace korvu
