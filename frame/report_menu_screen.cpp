/*
 * Paints a report menu from its description: header, frame, title, choices, then the status line.
 * Each step sets its own colours, because the one before leaves its colours on the screen.
 */
#include "frame/report_menu_screen.h"

#include <string>

#include "frame/box_drawing.h"

namespace korvu {

void paintReportMenu(Screen& s, const Context& c, const ReportMenuScreen& menu,
                     const HeaderDate& date, int current) {
  paintTitledHeader(s, c, date, menu.moduleText);

  s.color(7, 0);
  drawTitledFrame(s, menu.frameTop, 2, menu.frameBottom, 79, kReportMenuTitleCol,
                  static_cast<int>(menu.title.size()));
  s.color(0, c.screenColor());
  s.printAt(menu.frameTop + 1, kReportMenuTitleCol, menu.title);
  for (int i = 0; i < menu.choiceCount(); ++i) drawReportChoice(s, c, menu, i, i == current);

  s.color(15, 0);
  const std::string status = "SYSXXX:" + c.stattext;
  // At the default width of 47, "SYSXXX:" takes 7 characters and leaves 40 for STATTEXT; a shorter
  // text is printed whole, without padding.
  s.printAt(menu.statusRow, 2, std::string_view(status).substr(0, menu.statusWidth));
}

void drawReportChoice(Screen& s, const Context& c, const ReportMenuScreen& menu, int i,
                      bool current) {
  if (current) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  s.printAt(menu.choiceRow(i), menu.choiceCol(i), menu.choice(i));
}

}  // namespace korvu
