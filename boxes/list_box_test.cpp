/*
 * Draws each box on a test platform and compares the screen, row by row, with edges built here
 * from raw character codes rather than the drawing code's constants. The colour of one body cell
 * and the recorded tones are checked as well. A last test passes arrays that are too short and
 * expects both functions to throw.
 */
#include "boxes/list_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/message_file.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

std::string rule(char a, int width, char b) {
  return a + std::string(width, '\xC4') + b;
}
// Pads with the same fitField the boxes use, so this helper alone does not prove the fitting.
std::string line(const std::string& t, int width) {
  return "\xB3" + fitField(t, static_cast<std::size_t>(width)) + "\xB3";
}

TEST(ListBox, TitleBodyAndClosingLines) {
  testing::TestPlatform tp;
  // Elements 1 to 6 of a box of count 4: element 4 is not shown.
  const std::vector<std::string> lines = {
      "", "TITLE", "ONE", "TWO", "HIDDEN", "HELP A", std::string(40, 'X')};
  LISTBOX(tp.platform, 7, 2, 10, 4, lines, false);
  // Column 10 is offset 9 in the row string, and 34 is the inner 32 plus both sides.
  auto at = [&](int r) { return tp.row(r).substr(9, 34); };
  EXPECT_EQ(at(2), rule('\xDA', 32, '\xBF'));
  EXPECT_EQ(at(3), line("TITLE", 32));
  EXPECT_EQ(at(4), rule('\xC3', 32, '\xB4'));
  EXPECT_EQ(at(5), line("ONE", 32));
  EXPECT_EQ(at(6), line("TWO", 32));
  EXPECT_EQ(at(7), rule('\xC3', 32, '\xB4'));
  EXPECT_EQ(at(8), line("HELP A", 32));
  // Forty X's go in and 32 are expected, which shows the cut independently of fitField and keeps
  // the right side at column 43.
  EXPECT_EQ(at(9), line(std::string(32, 'X'), 32));
  EXPECT_EQ(at(10), rule('\xC0', 32, '\xD9'));
  EXPECT_EQ(tp.platform.screen.attrAt(5, 12), attrOf(0, 7));
  EXPECT_EQ(tp.sound.tones, (std::vector<Tone>{{2000, 1}}));
}

TEST(ListBox, FrameBoxOfTheCallersWidth) {
  testing::TestPlatform tp;
  // Count 5: A(1) title, A(2) and A(3) the body, A(4) and A(5) closing.
  const std::vector<std::string> lines = {"", "HEAD", "B1", "B2", "C1", "C2"};
  FRAMEBOX(tp.platform, 3, 1, 1, 6, 5, lines, true);
  auto at = [&](int r) { return tp.row(r).substr(0, 8); };
  EXPECT_EQ(at(1), rule('\xDA', 6, '\xBF'));
  EXPECT_EQ(at(2), line("HEAD", 6));
  EXPECT_EQ(at(3), rule('\xC3', 6, '\xB4'));
  EXPECT_EQ(at(4), line("B1", 6));
  EXPECT_EQ(at(5), line("B2", 6));
  EXPECT_EQ(at(6), rule('\xC3', 6, '\xB4'));
  EXPECT_EQ(at(7), line("C1", 6));
  EXPECT_EQ(at(8), line("C2", 6));
  EXPECT_EQ(at(9), rule('\xC0', 6, '\xD9'));
  EXPECT_EQ(tp.platform.screen.attrAt(4, 2), attrOf(0, 3));
  EXPECT_TRUE(tp.sound.tones.empty());
}

TEST(ListBox, AShortArrayIsALayoutFault) {
  testing::TestPlatform tp;
  const std::vector<std::string> lines = {"", "A", "B"};
  // Count 4 makes LISTBOX read up to element 6 and FRAMEBOX up to element 4, while this array ends
  // at element 2.
  EXPECT_THROW(LISTBOX(tp.platform, 7, 1, 1, 4, lines, true), std::out_of_range);
  EXPECT_THROW(FRAMEBOX(tp.platform, 7, 1, 1, 5, 4, lines, true), std::out_of_range);
}

}  // namespace
}  // namespace korvu
