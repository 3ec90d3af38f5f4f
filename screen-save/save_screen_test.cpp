/*
 * Checks that SAVESCRN() brings back what it saved: a whole page when the monochrome flag is 0,
 * otherwise a rectangle of characters and attributes. The last test restores with nothing saved.
 */
#include "screen-save/save_screen.h"

#include <gtest/gtest.h>

#include "platform/screen.h"

namespace korvu {
namespace {

TEST(SaveScreen, ColourDisplayCopiesWholePages) {
  Screen s;
  ScreenSave save;
  s.printAt(1, 1, "menu");
  s.printAt(25, 70, "corner");
  save.SAVESCRN(s, 0, 1, 1, 25, 80, 1, 0, 2);
  s.cls();
  s.printAt(5, 5, "report");
  // Source and target change places for the restore; with flag 0 the mode has no effect.
  save.SAVESCRN(s, 0, 1, 1, 25, 80, 0, 2, 0);
  EXPECT_EQ(s.span(1, 1, 4), "menu");
  EXPECT_EQ(s.span(25, 70, 75), "corner");
  EXPECT_EQ(s.span(5, 5, 10), "      ");
}

TEST(SaveScreen, MonochromeKeepsEachCellsAttribute) {
  Screen s;
  ScreenSave save;
  s.color(0, 0);
  // Invisible on the screen, yet both the character and attribute 0 have to survive.
  s.printAt(2, 3, "X");  // black on black
  s.color(7 + 16, 0);
  s.printAt(2, 4, "B");  // blinking
  s.color(0, 7);
  s.printAt(25, 80, "Z");
  save.SAVESCRN(s, 1, 1, 1, 25, 80, 1, 0, 2);
  s.color(7, 0);
  s.cls();
  save.SAVESCRN(s, 1, 1, 1, 25, 80, 0, 2, 0);
  EXPECT_EQ(s.cell(0, 2, 3), (Cell{'X', attrOf(0, 0)}));
  EXPECT_EQ(s.cell(0, 2, 4), (Cell{'B', attrOf(23, 0)}));
  EXPECT_EQ(s.cell(0, 25, 80), (Cell{'Z', attrOf(0, 7)}));
  // Restoring the last cell of row 25 does not scroll the screen.
  EXPECT_EQ(s.cell(0, 2, 3).ch, 'X');
}

TEST(SaveScreen, MonochromeRestoreTouchesOnlyTheRectangle) {
  Screen s;
  ScreenSave save;
  s.printAt(3, 14, "inside");
  save.SAVESCRN(s, 1, 2, 14, 23, 67, 1, 0, 2);
  s.cls();
  s.printAt(1, 1, "outside");
  // The ten x's cover columns 10 to 19 and the rectangle starts at 14, so four stay and "inside"
  // replaces the other six.
  s.printAt(3, 10, "xxxxxxxxxx");
  save.SAVESCRN(s, 1, 2, 14, 23, 67, 0, 2, 0);
  EXPECT_EQ(s.span(1, 1, 7), "outside");
  EXPECT_EQ(s.span(3, 10, 19), "xxxxinside");
}

TEST(SaveScreen, RestoreWithoutSaveWritesBlankCellsOfAttributeZero) {
  Screen s;
  ScreenSave save;
  s.printAt(1, 1, "text");
  save.SAVESCRN(s, 1, 1, 1, 1, 4, 0, 2, 0);
  EXPECT_EQ(s.cell(0, 1, 1), (Cell{0, 0}));
}

}  // namespace
}  // namespace korvu
