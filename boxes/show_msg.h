// SHOWMSG: message record m of the message file at row 25, column 1, in
// bright white on black, after an 82 Hz tone of one tick. The pop-up
// windows that draw with FRAMEBOX show their messages with it.
#pragma once

namespace korvu {

class Frame;

void SHOWMSG(Frame& frame, int msgno);

}  // namespace korvu
