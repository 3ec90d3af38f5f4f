/*
 * Paints the whole commission menu from the layout constants, each choice through
 * drawCommissionChoice, which also serves to redraw a single choice in its plain or highlighted
 * colours.
 */
#include "commission/menu_screen.h"

#include "frame/box_drawing.h"
#include "frame/title.h"

namespace korvu {

namespace cm = commission_menu;

void paintCommissionMenu(Screen& s, const Context& c, const HeaderDate& date, int current) {
  s.color(7, 0);
  s.cls();
  paintHeader(s, c, date, cm::kModuleText);
  s.color(0, 7);
  s.locate(header::kRow, header::kTitleCol);
  SHOWTITLE(s, c, 0);
  s.color(7, 0);
  drawTitledFrame(s, 6, 2, 23, 79, cm::kTitleCol, cm::kTitleWidth);
  s.color(0, c.screenColor());
  s.printAt(cm::kTitleRow, cm::kTitleCol, cm::kTitle);
  for (int i = 0; i < cm::kChoiceCount; ++i) drawCommissionChoice(s, c, i, i == current);
  s.color(15, 0);
  // At most 40 characters of the status follow the 7 of the prefix, so the text takes up to 47
  // columns.
  s.printAt(cm::kStatusRow, 2, "SYSXXX:" + c.stattext.substr(0, 40));
}

void drawCommissionChoice(Screen& s, const Context& c, int i, bool current) {
  if (current) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  s.printAt(cm::choiceRow(i), cm::kChoiceCol, cm::kChoices[static_cast<std::size_t>(i)]);
}

}  // namespace korvu
