#include "invoice-reports/menu_screen.h"

#include <string>

#include "frame/box_drawing.h"
#include "frame/title.h"

namespace korvu {

namespace im = invoice_menu;

void paintInvoiceMenu(Screen& s, const Context& c, const HeaderDate& date, int current) {
  s.color(7, 0);
  s.cls();
  paintHeader(s, c, date, im::kModuleText);
  s.color(0, 7);
  s.locate(header::kRow, header::kTitleCol);
  SHOWTITLE(s, c, 0);

  s.color(7, 0);
  drawTitledFrame(s, im::kFrameTop, im::kFrameLeft, im::kFrameBottom, im::kFrameRight,
                  im::kTitleCol, im::kTitleWidth);
  s.color(0, c.screenColor());
  s.printAt(im::kTitleRow, im::kTitleCol, im::kTitle);
  for (int i = 0; i < im::kChoiceCount; ++i) drawInvoiceChoice(s, c, i, i == current);

  s.color(15, 0);
  s.printAt(im::kStatusRow, 2, "SYSXXX:" + c.stattext.substr(0, 40));
}

void drawInvoiceChoice(Screen& s, const Context& c, int i, bool current) {
  if (current) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  s.printAt(im::choiceRow(i), im::choiceCol(i), im::kChoices[static_cast<std::size_t>(i)]);
}

void clearInvoiceStatus(Screen& s) {
  s.color(15, 0);
  s.printAt(im::kStatusRow, 1, std::string(im::kStatusBlankCols, ' '));
}

void clearPromptRows(Screen& s, int first, int width) {
  s.color(7, 0);
  for (int r = first; r <= 23; ++r) s.printAt(r, im::kPromptCol, std::string(width, ' '));
}

}  // namespace korvu
