/*
 * Paints the sales menu from the constants in `sales_menu`: header, product title, frame, choices,
 * then the message line. The colour set last applies to what is printed next, so each part sets
 * its own first.
 */
#include "sales-reports/menu_screen.h"

#include <string>

#include "frame/box_drawing.h"
#include "frame/title.h"

namespace korvu {

namespace sm = sales_menu;

void paintSalesMenu(Screen& s, const Context& c, const HeaderDate& date, int current) {
  s.color(7, 0);
  s.cls();
  paintHeader(s, c, date, sm::kModuleText);
  s.color(0, 7);
  s.locate(header::kRow, header::kTitleCol);
  SHOWTITLE(s, c, 0);

  s.color(7, 0);
  drawTitledFrame(s, 6, 2, 23, 79, sm::kTitleCol, sm::kTitleWidth);
  s.color(0, c.screenColor());
  s.printAt(sm::kTitleRow, sm::kTitleCol, sm::kTitle);
  for (int i = 0; i < sm::kChoiceCount; ++i) drawSalesChoice(s, c, i, i == current);

  s.color(15, 0);
  // Cut to 40 characters, so with the 7 of the prefix the text ends at column 48 at the latest.
  s.printAt(sm::kStatusRow, 2, "SYSXXX:" + c.stattext.substr(0, 40));
}

// `i` must be 0 to 8, as the array is not range-checked. Choice 4 lands on row 14, column 31.
void drawSalesChoice(Screen& s, const Context& c, int i, bool current) {
  if (current) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  s.printAt(sm::choiceRow(i), sm::choiceCol(i), sm::kChoices[static_cast<std::size_t>(i)]);
}

void clearSalesStatus(Screen& s) {
  s.color(15, 0);
  s.printAt(sm::kStatusRow, 1, std::string(sm::kStatusBlankCols, ' '));
}

}  // namespace korvu
