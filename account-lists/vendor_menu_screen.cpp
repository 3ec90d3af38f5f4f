/*
 * Paints the vendor menu: the whole screen at once, a single choice, or a blanked status line.
 * Colours are set before each piece because they stay in force on the screen.
 */
#include "account-lists/vendor_menu_screen.h"

#include <string>

#include "frame/box_drawing.h"
#include "frame/title.h"

namespace korvu {

namespace vm = vendor_menu;

void paintVendorMenu(Screen& s, const Context& c, const HeaderDate& date, int current) {
  s.color(7, 0);
  s.cls();
  paintHeader(s, c, date, vm::kModuleText);
  s.color(0, 7);
  s.locate(header::kRow, header::kTitleCol);
  SHOWTITLE(s, c, 0);

  s.color(7, 0);
  drawTitledFrame(s, 6, 2, 23, 79, vm::kTitleCol, vm::kTitleWidth);
  s.color(0, c.screenColor());
  s.printAt(vm::kTitleRow, vm::kTitleCol, vm::kTitle);
  for (int i = 0; i < vm::kChoiceCount; ++i) drawVendorChoice(s, c, i, i == current);

  s.color(15, 0);
  // Label and text together take at most 47 columns.
  s.printAt(vm::kStatusRow, 2, "SYSXXX:" + c.stattext.substr(0, 40));
}

// Moving the bar takes two calls, one for the choice it leaves and one for its new place.
void drawVendorChoice(Screen& s, const Context& c, int i, bool current) {
  if (current) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  s.printAt(vm::choiceRow(i), vm::choiceCol(i), vm::kChoices[static_cast<std::size_t>(i)]);
}

void clearVendorStatus(Screen& s) {
  s.color(15, 0);
  s.printAt(vm::kStatusRow, 1, std::string(vm::kStatusBlankCols, ' '));
}

}  // namespace korvu
