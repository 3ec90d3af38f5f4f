// The numbered message texts, records 1 to 91 of the message file.
//
// A program shows message n on the message line by reading record n of
// KORVUMES.DTA; `korvu-init` writes these texts there, each blank-filled to
// the 50-character record. Record n's text begins "SYS" followed by 100 + n
// (message 6 is "SYS106:..."), the suite's own numbering of its messages.
//
//   1 - 5, 8, 9, 15, 16, 19, 20, 46, 47, 88   entry checks on forms and prompts
//   6, 7, 28, 41, 42                          confirmations and progress lines
//   30 - 38                                   device and disk errors of ERRTRAP
//   50                                        operator level too low for a program
//
// Numbers no program shows keep a plain "Not available" text.
#pragma once

#include <string_view>

namespace korvu {

inline constexpr int kMessageCount = 91;

// The text of message n for n in 1..kMessageCount; empty for any other n.
std::string_view messageText(int n);

}  // namespace korvu
