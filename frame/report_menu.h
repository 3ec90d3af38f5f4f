// The keys every report menu handles alike, once the menu's own keys (its
// bar, Enter, F1 and F2) have had their turn:
//
//   F3         the screen colour panel; `menubar` draws the highlighted
//              choice again in the new colour
//   F4         the printer control panel
//   Esc        back to the calling program
//   Ctrl+Home  the security program; Alt-D the desk-top program
//   Ins        nothing
//   any other  message 3
#pragma once

#include "frame/colour_panel.h"

namespace korvu {

class Frame;
class ReportChannel;

void reportMenuKey(Frame& frame, int k, const MenuBarFn& menubar, ReportChannel& channel5);

}  // namespace korvu
