/*
 * Paints the supplier menu from its layout table: header, titled frame, the choices, then the
 * message line. Colour is state that the following prints pick up, so each step sets its own
 * before it draws.
 */
#include "account-lists/supplier_menu_screen.h"

#include <string>

#include "frame/box_drawing.h"
#include "frame/title.h"

namespace korvu {

void paintSupplierMenu(Screen& s, const Context& c, const SupplierMenuLayout& menu,
                       const HeaderDate& date, int current) {
  s.color(7, 0);
  s.cls();
  paintHeader(s, c, date, menu.moduleText);
  s.color(0, 7);
  s.locate(header::kRow, header::kTitleCol);
  SHOWTITLE(s, c, 0);

  s.color(7, 0);
  drawTitledFrame(s, 6, 2, 23, 79, kMenuTitleCol, static_cast<int>(menu.title.size()));
  s.color(0, c.screenColor());
  s.printAt(kMenuTitleRow, kMenuTitleCol, menu.title);
  for (int i = 0; i < supplier_menu::kChoiceCount; ++i) {
    drawSupplierChoice(s, c, menu, i, i == current);
  }

  s.color(15, 0);
  // At most 40 characters of STATTEXT follow the 7 of the prefix, so from column 2 the message
  // ends by column 48.
  s.printAt(kMenuStatusRow, 2, "SYSXXX:" + c.stattext.substr(0, 40));
}

// Draws one choice alone, so a move of the bar needs the old choice redrawn as well as the new
// one.
void drawSupplierChoice(Screen& s, const Context& c, const SupplierMenuLayout& menu, int i,
                        bool current) {
  if (current) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  s.printAt(supplier_menu::choiceRow(i), menu.choiceCol(i),
            menu.choices[static_cast<std::size_t>(i)]);
}

void clearSupplierStatus(Screen& s, const SupplierMenuLayout& menu) {
  s.color(15, 0);
  s.printAt(kMenuStatusRow, 1, std::string(static_cast<std::size_t>(menu.statusBlankCols), ' '));
}

}  // namespace korvu
