// COLORPNL: the screen colour panel of the report programs (F3). The
// operator presses a letter and SCRCOLOR changes for this program and,
// through the program context, for every later one.
//
//   letters  A B C D E F G   H  I  J  K  L  M  N
//   colours  1 2 3 4 5 6 7   9 10 11 12 13 14 15
//
// A lower-case letter counts as its capital. On a monochrome display only
// G (7) and N (15) are offered.
//
// MENUBAR is the calling program's own: it prints its highlighted menu
// choice again in 0 on SCRCOLOR once the panel has set the new colour.
#pragma once

#include <functional>
#include <optional>

namespace korvu {

class Frame;

// The colour a key of the panel chooses, or nothing for a key the panel
// refuses.
std::optional<int> colourOfLetter(int key, bool monochrome);

using MenuBarFn = std::function<void()>;

// Shows the panel until a letter is chosen or F3 or Esc is pressed, then
// restores the screen and repaints the header fields, the menu title, the
// clock (the frame's idle hook, see installHeaderClock) and the menu bar in
// the (new) colour.
void COLORPNL(Frame& frame, const MenuBarFn& menubar);

}  // namespace korvu
