/*
 * Exercises the text screen without a display: where printing puts characters and the cursor, how
 * pages stay apart, and which writes mark rows as damaged. A new screen starts with every row
 * damaged, so tests that look for damage clear or take it first. The last test plays the display's
 * part with a hook that counts its calls.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

TEST(Screen, PrintAdvancesAndReadsBack) {
  Screen s;
  s.color(15, 1);
  // Three characters fill columns 78 to 80 exactly; the wrap waits until "d" is printed, which
  // then lands in row 4, column 1.
  s.locate(3, 78);
  s.print("abc");
  EXPECT_EQ(s.charAt(3, 78), 'a');
  EXPECT_EQ(s.charAt(3, 80), 'c');
  EXPECT_EQ(s.attrAt(3, 80), attrOf(15, 1));
  EXPECT_EQ(s.span(3, 78, 80), "abc");
  EXPECT_EQ(s.span(3, 80, 79), "");
  s.print("d");
  EXPECT_EQ(s.charAt(4, 1), 'd');
}

TEST(Screen, LastCellDoesNotScrollUntilMoreIsPrinted) {
  Screen s;
  s.locate(1, 1);
  s.print("top");
  s.locate(25, 80);
  s.print("x");
  EXPECT_EQ(s.charAt(1, 1), 't');
  EXPECT_EQ(s.charAt(25, 80), 'x');
  // Now the waiting wrap is carried out: the page scrolls, "x" moves up to row 24 and "y" starts
  // the new row 25.
  s.print("y");
  EXPECT_EQ(s.charAt(24, 80), 'x');
  EXPECT_EQ(s.charAt(25, 1), 'y');
}

TEST(Screen, BlinkAndBrightAttributes) {
  // 31 is 16 + 15, so the blink bit 0x80 joins 0x0F.
  EXPECT_EQ(attrOf(31, 0), 0x8F);
  EXPECT_EQ(attrOf(0, 7), 0x70);
  // Blink 0x80, background 2 as 0x20 and foreground 4 add up to 0xA4.
  EXPECT_EQ(attrOf(16 + 4, 2), 0xA4);
}

TEST(Screen, PagesCopyAndStayApart) {
  Screen s;
  s.setActivePage(1);
  s.locate(10, 10);
  s.print("hidden");
  EXPECT_EQ(s.cell(0, 10, 10).ch, ' ');
  s.clearDamage();
  s.copyPage(1, 0);
  EXPECT_TRUE(s.rowDamaged(10));
  EXPECT_FALSE(s.rowDamaged(1)) << "a row the copy left as it was";
  EXPECT_EQ(s.cell(0, 10, 10).ch, 'h');
  s.setActivePage(0);
  s.locate(10, 10);
  s.print("X");
  EXPECT_EQ(s.cell(1, 10, 10).ch, 'h');
  EXPECT_EQ(s.charAt(10, 10), 'X');
}

TEST(Screen, OnlyVisiblePageWritesDamageRows) {
  Screen s;
  s.clearDamage();
  s.setActivePage(2);
  s.locate(5, 1);
  s.print("z");
  EXPECT_FALSE(s.anyDamage());
  s.setActivePage(0);
  s.locate(7, 1);
  s.print("z");
  EXPECT_TRUE(s.rowDamaged(7));
  EXPECT_FALSE(s.rowDamaged(6));
}

TEST(Screen, ClsFillsWithCurrentColourAndHomesCursor) {
  Screen s;
  s.color(0, 3);
  s.locate(9, 9);
  s.cls();
  EXPECT_EQ(s.attrAt(25, 80), attrOf(0, 3));
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 1);
}

// An idle form reprints its clock and key-state line: what a cell holds
// already marks nothing, so the display has nothing to draw.
TEST(Screen, WritingWhatACellHoldsMarksNothing) {
  Screen s;
  s.color(15, 1);
  s.printAt(3, 55, " 1:05:09 ");
  s.setCell(0, 4, 1, Cell{'x', 0x07});
  s.clearDamage();
  s.printAt(3, 55, " 1:05:09 ");
  s.setCell(0, 4, 1, Cell{'x', 0x07});
  s.setActivePage(0);
  // Page 1 is not shown, so this copy marks nothing; the copy back then finds every cell of page 0
  // equal.
  s.copyPage(0, 1);
  s.copyPage(1, 0);
  EXPECT_FALSE(s.anyDamage());
  s.printAt(3, 55, " 1:05:10 ");
  EXPECT_TRUE(s.rowDamaged(3));
  s.clearDamage();
  s.color(14, 1);
  s.printAt(3, 55, " 1:05:10 ");
  EXPECT_TRUE(s.rowDamaged(3)) << "the same text in another colour is a change";
}

// A display that draws from its own thread is woken once when the screen
// goes from drawn to changed, and takes the page, the changed rows and the
// cursor in one piece.
TEST(Screen, ChangeHookWakesOncePerTakeAndTakeClearsTheDamage) {
  Screen s;
  int wakes = 0;
  s.setChangeHook([&] { ++wakes; });
  Screen::Changes c;
  // Takes the damage of the constructor, which would otherwise leave row 8 marked in the check
  // below.
  s.takeChanges(c);
  EXPECT_TRUE(c.any);
  s.printAt(7, 1, "a");
  s.printAt(9, 1, "b");
  s.setCursorVisible(true);
  // The second print finds the screen already marked, and showing the cursor marks nothing.
  EXPECT_EQ(wakes, 1);
  s.takeChanges(c);
  EXPECT_TRUE(c.any);
  EXPECT_TRUE(c.damaged[6]);
  EXPECT_TRUE(c.damaged[8]);
  EXPECT_FALSE(c.damaged[7]);
  // `damaged` and `cells` count from 0: index 6 is row 7, and 8 * 80 is row 9, column 1.
  EXPECT_EQ(c.cells[8 * Screen::kCols].ch, 'b');
  EXPECT_EQ(c.row, 9);
  EXPECT_EQ(c.col, 2);
  EXPECT_TRUE(c.cursorVisible);
  EXPECT_FALSE(s.anyDamage());
  s.printAt(9, 1, "b");
  EXPECT_EQ(wakes, 1) << "no change, no wake";
  s.setActivePage(1);
  s.printAt(1, 1, "hidden");
  EXPECT_EQ(wakes, 1) << "a page not shown";
  // The hidden print marked nothing, so the screen is still clean and the page switch is what
  // wakes.
  s.setVisiblePage(1);
  EXPECT_EQ(wakes, 2);
  s.setChangeHook({});
  s.takeChanges(c);
  s.printAt(2, 1, "z");
  EXPECT_EQ(wakes, 2);
}

}  // namespace
}  // namespace korvu
