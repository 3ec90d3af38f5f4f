/*
 * Draws the billing menu from a Context and a cycle record, keeping no state and leaving the
 * record unchanged. paint() lays down the header and outer frame, then has showMenu and
 * showSettings fill the inside. Each part sets its own colours, so it can be redrawn alone after a
 * change.
 */
#include "billing/menu_screen.h"

#include <string>

#include "billing/statement_page.h"
#include "frame/box_drawing.h"
#include "frame/text_functions.h"

namespace korvu::billing_menu {

namespace {

// Colours 0 to 7 have their bright form 8 higher, so 2 becomes 10. A bright colour is kept, since
// 12 + 8 = 20 would fall in the blinking range.
int brightColour(const Context& c) {
  const int sc = c.screenColor();
  return sc < 8 ? sc + 8 : sc;
}

void choice(Screen& s, const Context& c, int row, int col, const char* digit, const char* word,
            int digitCol, int wordCol, bool chosen) {
  (void)col;
  s.color(chosen ? 15 : c.screenColor(), 0);
  s.printAt(row, digitCol, digit);
  s.printAt(row, wordCol, word);
}

}  // namespace

void menuLine(Screen& s, const Context& c, int row, bool current) {
  // Takes the text from the screen, so the line must already be printed. The 16 cells match the
  // length of the entries in kLines.
  const std::string text = FNSCRSTR(s, row, kMenuCol, kMenuCol + 15);
  if (current) {
    s.color(0, c.screenColor());
  } else {
    s.color(7, 0);
  }
  s.printAt(row, kMenuCol, text);
}

void showMenu(Screen& s, const Context& c, int row) {
  s.color(7, 0);
  for (int r = 9; r <= 22; ++r) s.printAt(r, 2, std::string(20, ' '));
  s.printAt(9, 7, "Menu Options");
  s.printAt(10, 7, std::string(12, static_cast<char>(196)));
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    // Entries sit two rows apart, from 12 for the first to 22 for the sixth; a `row` that matches
    // none of these leaves the menu without a highlight.
    const int r = kFirstRow + 2 * static_cast<int>(i);
    s.color(7, 0);
    s.printAt(r, kMenuCol, kLines[i]);
    if (r == row) menuLine(s, c, r, true);
  }
}

void showLastDates(Screen& s, const ABCREC& cycle) {
  s.color(7, 0);
  drawBox(s, 13, 50, 16, 74, BoxLine::Single);
  s.printAt(14, 51, "Last Statemts " + shortDate(cycle.lastStatement));
  s.printAt(15, 51, "Last  Notices " + shortDate(cycle.lastNotices));
}

void showSettings(Screen& s, const Context& c, const ABCREC& cycle) {
  s.color(brightColour(c), 0);
  s.printAt(10, 42, "CURRENT SETTINGS");
  s.printAt(17, 39, "MESSAGES TO BE PRINTED");
  s.color(7, 0);
  s.printAt(11, 24, " Statemt/Notices Mode:    [1] Automatic  [2] Manual");
  s.printAt(12, 24, " Type of Auto Statemt:    [1] Bal. Fwd.  [2] Detail");
  const std::array<const char*, 4> dayLabels{" Auto Day for Statemt:", " Auto 1st  Notice Day:",
                                             " Auto 2nd  Notice Day:", " Auto 3rd  Notice Day:"};
  const std::array<const char*, 4> msgLabels{
      " Statement:", " Notice #1:", " Notice #2:", " Notice #3:"};
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::size_t>(i);
    s.color(7, 0);
    s.printAt(13 + i, 24, dayLabels[u]);
    // Padding before cutting always fills two columns, so "5" also erases the second digit of an
    // earlier "15". The messages below get 40 columns the same way.
    s.printAt(13 + i, 46, (cycle.days[u] + "  ").substr(0, 2));
    s.printAt(18 + i, 24, msgLabels[u]);
    s.printAt(18 + i, 35, (cycle.messages[u] + std::string(40, ' ')).substr(0, 40));
  }
  // Goes into the gap after the label, so it has to follow the label's printing.
  s.printAt(11, 46, (cycle.mode + " ").substr(0, 1));
  s.printAt(12, 46, (cycle.statementType + " ").substr(0, 1));
  // Anything but exactly "1", even an empty mode, lights Manual; the statement type below treats
  // Detail likewise.
  const bool automatic = cycle.mode == "1";
  choice(s, c, 11, 0, "1", "Automatic", 51, 54, automatic);
  choice(s, c, 11, 0, "2", "Manual", 66, 69, !automatic);
  const bool forward = cycle.statementType == "1";
  choice(s, c, 12, 0, "1", "Bal. Fwd.", 51, 54, forward);
  choice(s, c, 12, 0, "2", "Detail", 66, 69, !forward);
  showLastDates(s, cycle);
}

void paint(Screen& s, const Context& c, const HeaderDate& date, const ABCREC& cycle, int row) {
  paintTitledHeader(s, c, date, "Module 30");
  s.color(7, 0);
  drawBox(s, 6, 1, 24, 80, BoxLine::Double);
  s.color(0, c.screenColor());
  s.printAt(7, 30, " Statements / Notices ");
  showMenu(s, c, row);
  showSettings(s, c, cycle);
  s.color(15, 0);
  // The cut keeps the line within columns 2 to 48.
  s.printAt(25, 2, "SYSXXX:" + c.stattext.substr(0, 40));
}

}  // namespace korvu::billing_menu
