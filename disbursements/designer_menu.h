// The designer's "Field Selection Menu": a 40-column box at row 7, column
// 20 listing the items A to S nine to a page (A-I, J-R, S), each with its
// line and column or "---  ---", a check mark on the placed ones and on
// the chosen stub options.
//
//   row 7      top border               row 19  separator
//   row 8      title "... Row  Col"     row 20  arrows =Select, Enter =Enter
//   row 9      separator                row 21  "PgUp/Down ... Pg n of 3"
//   rows 10-18 the items of the page    row 22  bottom border
#pragma once

#include <functional>
#include <string>

#include "disbursements/check_layout.h"

namespace korvu {

class Screen;
class Sound;

// What the menu works on: the designer's copy of the layout, its stub
// choice and its changed flag.
struct DesignerState {
  CheckLayout layout{};
  StubChoice stub = StubChoice::Top;
  bool changed = false;
};

// The menu line of item n (1 to 19): its menu text with the check mark in
// front when placed (or chosen), then the line and column as three digits
// each, two blanks apart, or "---  ---" (always for the stub options).
std::string menuLine(int item, const DesignerState& state);

// Runs the menu until the clerk closes it (Esc, F1 to F10: 0) or picks an
// item to place (its number). Space removes the position of the item under
// the bar; Enter on O, P or Q makes that the stub choice, on R toggles the
// laser option. `colour` is the screen colour; `waitKey` waits with the
// clock running.
int runFieldMenu(Screen& s, Sound& sound, int colour, DesignerState& state,
                 const std::function<int()>& waitKey);

}  // namespace korvu
