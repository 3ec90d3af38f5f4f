// CHKSETUP: the check layout designer, opened by Alt-D on the check
// screen. On a picture of the check form (rows 6 to 23) the clerk places
// each print item at a line and column through the field selection menu,
// chooses where the stub is printed, and prints a test page (F7). The
// designer works on a copy of the layout and writes it only on F7 or when
// leaving with yes to "Write Changes to File ?"; the stub choice is kept
// in the stub flag file as check printing reads it.
//
// The caller saves and restores rows 6 to 24 around it. While it waits
// for a key, CLOCKLINE keeps the clock and the key state current.
#pragma once

#include "frame/day_watch.h"

namespace korvu {

class Frame;

struct CheckDesignerCall {
  char layoutLetter = 'R';  // the layout file "KORVU" + letter + "CK.DTA"
  int printerDigit = 0;     // of the configuration: 1 to 4, 0 no printer
};

void CHKSETUP(Frame& frame, DayWatch& watch, const CheckDesignerCall& call);

}  // namespace korvu
