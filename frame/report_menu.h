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

#include <functional>
#include <string_view>

#include "frame/colour_panel.h"

namespace korvu {

class DayWatch;
class Frame;
class IdleExit;
class ReportChannel;

// A report menu's wait for its next key: the cursor hidden; while no key
// is pending the clock (the frame's idle hook), the key state, and
// `newDay` when the date has changed; the idle exit when it is armed.
int reportMenuWait(Frame& frame, IdleExit& idleExit, DayWatch& watch,
                   const std::function<void()>& newDay);

void reportMenuKey(Frame& frame, int k, const MenuBarFn& menubar, ReportChannel& channel5);

// F1 and F2 on a report menu: the current help box for `topic`, with the
// highlighted choice's text as its second note line (none for F2). True
// when Enter in the box asks to run the choice.
bool reportMenuHelp(Frame& frame, int topic, std::string_view choiceText = {});

}  // namespace korvu
