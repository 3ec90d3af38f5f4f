#include "system-reports/menu_screen.h"

#include <string>

#include "frame/box_drawing.h"
#include "frame/title.h"

namespace korvu {

namespace ms = menu_screen;

void paintMenuScreen(Screen& s, const Context& c, const HeaderDate& date, int current) {
  s.color(7, 0);
  s.cls();
  paintHeader(s, c, date, ms::kModuleText);
  s.color(0, 7);
  s.locate(header::kRow, header::kTitleCol);
  SHOWTITLE(s, c, 0);

  s.color(7, 0);
  drawTitledFrame(s, ms::kFrameTop, ms::kFrameLeft, ms::kFrameBottom, ms::kFrameRight,
                  ms::kTitleCol, ms::kTitleWidth);
  s.color(0, c.screenColor());
  s.printAt(ms::kTitleRow, ms::kTitleCol, ms::kTitle);
  for (int i = 0; i < ms::kChoiceCount; ++i) drawChoice(s, c, i, i == current);

  s.color(15, 0);
  const std::string status = "SYSXXX:" + c.stattext;
  s.printAt(ms::kStatusRow, 2, std::string_view(status).substr(0, ms::kStatusLastCol - 1));
}

void drawChoice(Screen& s, const Context& c, int i, bool current) {
  if (current) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  s.printAt(ms::choiceRow(i), ms::kChoiceCol, ms::kChoices[static_cast<std::size_t>(i)]);
}

void clearStatusRow(Screen& s) {
  s.color(15, 0);
  s.printAt(ms::kStatusRow, 1, std::string(ms::kStatusLastCol, ' '));
}

}  // namespace korvu
