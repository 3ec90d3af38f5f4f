#include "inventory-reports/menu_screen.h"

#include <string>

#include "frame/box_drawing.h"
#include "frame/text_functions.h"
#include "frame/title.h"

namespace korvu::inventory_menu {

namespace {

// Rows 12..20 of the two columns; the 19-character texts as shown.
const std::array<std::array<Choice, 5>, 2> kChoices = {{
    {{{kAnalysis, 1}, {kCost, 2}, {kList, 2}, {kDetail, 3}, {kReorder, 4}}},
    {{{kSale, 10}, {kComponents, 5}, {kMatrix, 11}, {kOnOrder, 12}, {kExit, 9}}},
}};

}  // namespace

const Choice& choiceAt(int row, int col) {
  const std::size_t c = col == kLeftCol ? 0 : 1;
  return kChoices[c][static_cast<std::size_t>((row - kFirstRow) / 2)];
}

void paintMenuScreen(Screen& s, const Context& c, const HeaderDate& date, int row, int col) {
  s.color(7, 0);
  s.cls();
  paintHeader(s, c, date, kModuleText);
  s.color(0, 7);
  s.locate(header::kRow, header::kTitleCol);
  SHOWTITLE(s, c, 0);
  s.color(7, 0);
  drawTitledFrame(s, kFrameTop, 2, kFrameBottom, 79, kTitleCol, kTitleWidth);
  s.color(0, c.screenColor());
  s.printAt(kTitleRow, kTitleCol, kTitle);
  for (int r = kFirstRow; r <= kLastRow; r += 2) {
    for (int cc : {kLeftCol, kRightCol}) drawChoice(s, c, r, cc, r == row && cc == col);
  }
  s.color(15, 0);
  const std::string status = "SYSXXX:" + c.stattext;
  s.printAt(25, 2, std::string_view(status).substr(0, std::min<std::size_t>(status.size(), 59)));
}

void MENUBAR(Screen& s, int row, int col) {
  s.printAt(row, col, FNSCRSTR(s, row, col, col + kChoiceWidth - 1));
}

void drawChoice(Screen& s, const Context& c, int row, int col, bool highlighted) {
  if (highlighted) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  std::string text(choiceAt(row, col).text);
  text.resize(kChoiceWidth, ' ');
  s.printAt(row, col, text);
}

}  // namespace korvu::inventory_menu
