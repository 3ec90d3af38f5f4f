// The message line, the key-state text and the prompt pointer.
//
// Where they sit is part of each program's traits (ProgramTraits): the
// message line at row 25 or 24, column 2, with 0, 9 or 20 blanks after
// the 50 characters; the key-state text at row 25 or 24, column 61 or 60.
#pragma once

#include <string_view>

namespace korvu {

class Frame;

// MSGLINE: message record `msgno` on the message line in colour 15 on 0,
// after a tone of 82 Hz for one tick. The whole 50-character field is
// written every time, so a shorter message leaves nothing of a longer one.
void MSGLINE(Frame& frame, int msgno);
// The same for a text the program builds ("SYSXXX:..."), blank-filled or
// cut to the 50 characters.
void showMessageText(Frame& frame, std::string_view text);

// KEYSTAT: LOCKTEXT((f + 16) \ 16) for the keyboard's lock flags f at the
// program's key-state place, colour 15 on 0; INSFLAG set from Insert.
// Runs inside key loops, so the cursor and colour are put back.
void KEYSTAT(Frame& frame);
// What runs while a form or box waits for a key: the frame's idle (the
// header clock), then KEYSTAT.
void formIdle(Frame& frame);
// A key, with formIdle running while it is awaited.
int waitFormKey(Frame& frame);

// PTRMARK: the pointer (character 16) at a prompt, bright white blinking
// on black. PTRERASE: `restore` (a blank, or the editors' colon) there in
// SCRCOLOR on 0.
void PTRMARK(Frame& frame, int row, int col);
void PTRERASE(Frame& frame, int row, int col, char restore = ' ');

}  // namespace korvu
