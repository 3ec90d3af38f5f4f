/*
 * Paints the whole menu screen, and single items on their own so that a highlight can move without
 * a full repaint. Each colour set on the Screen holds for the prints after it, so the colour calls
 * must keep their places.
 */
#include "accounting-reports/menu_screen.h"

#include <string>

#include "frame/box_drawing.h"
#include "frame/title.h"

namespace korvu {

namespace am = accounting_menu;

void paintAccountingMenu(Screen& s, const Context& c, const HeaderDate& date, int current) {
  s.color(7, 0);
  s.cls();
  paintHeader(s, c, date, "Module 34");
  s.color(0, 7);
  s.locate(header::kRow, header::kTitleCol);
  SHOWTITLE(s, c, 0);
  s.color(7, 0);
  drawTitledFrame(s, 5, 2, 24, 79, 30, 22);
  s.color(0, c.screenColor());
  s.printAt(6, 30, "  Accounting Reports  ");
  for (int i = 0; i < am::kItems; ++i) drawAccountingItem(s, c, i, i == current);
  s.color(15, 0);
  // The cut at 40 characters ends the message at column 48 at the latest: 7 for the prefix and 40
  // from column 9 on.
  s.printAt(25, 2, "SYSXXX:" + c.stattext.substr(0, 40));
}

void drawAccountingItem(Screen& s, const Context& c, int i, bool current) {
  if (current) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  s.printAt(am::itemRow(i), am::itemCol(i), am::kItemTexts[static_cast<std::size_t>(i)]);
}

}  // namespace korvu
