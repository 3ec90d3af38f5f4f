// Passing control between programs through the program stack.
//
// A program that runs at depth d finds its own name at PRGSTACK(d) and its
// caller's at PRGSTACK(d - 1); index 0 names the suite program that began
// the chain. Life of one run, each step naming its function:
//
//      handed-over context (none, or out of range: depth 0)
//              |
//          ENTRYCHK ---- depth not 1..10 -------------> plain start of XJ
//              |
//          FRAMEINIT     depth + 1, screen prepared, own name stored
//              |
//       the program runs (Frame: trap, message file, locks)
//              |
//   +----------+-----------+-------------------+-----------------------+
//   goBack     restart      passTo (Ctrl+Home,  passTo refused
//   depth - 2  depth - 1    Alt-D, program p)   (the new program would
//   -> caller  -> itself    depth unchanged     run past index 11):
//                           -> runs one deeper  StackFull, caller stays
//
// goBack and restart hand over depth d - 2 or d - 1 and pass control to
// PRGSTACK(depth + 1); the receiving program's FRAMEINIT adds 1 again, so
// the caller runs at its old depth and a restarted program at its own.
// Every leave throws PassControl: the stack unwinds, every file closes and
// every lock is released before the next program starts.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "frame/context.h"
#include "frame/program.h"

namespace korvu {

inline constexpr const char* kStartModule = "XJ";
inline constexpr const char* kSecurityProgram = "KORVU025";
inline constexpr const char* kDeskTopProgram = "XJDESK";

// DAYNAME(1..7) and MONTAB(1..12): abbreviation and day count.
struct StartTables {
  std::array<std::string, 8> dayname{};
  std::array<std::string, 13> monthAbbrev{};
  std::array<std::string, 13> monthDays{};
};
const StartTables& startTables();

// ENTRYCHK: a context at depth 0 (no caller), or at a depth outside the
// stack's room (1 to 10: FRAMEINIT must be able to add one), is no
// context: a plain start of the start module.
void ENTRYCHK(const Context& context);
// FRAMEINIT and the program's own first statement: depth + 1, colour 7 on
// 0 and a clear screen on a monochrome display, `name` stored at the new
// depth. (The tables are constant: startTables().)
void FRAMEINIT(Platform& platform, Context& context, const std::string& name);

// Where a leave goes: the program, the depth handed over, and whether it
// is a plain start (no context).
struct Handover {
  std::string program;
  int depth = 0;
  bool plainStart = false;
  bool operator==(const Handover&) const = default;
};
// Going back: depth - 2 and the caller's name. A caller's name that is
// not a program name (a damaged stack) or a depth below 1 is no context:
// a plain start of the start module.
Handover backHandover(const Context& context);
// Restarting: depth - 1 and the program's own name (same fallback).
Handover restartHandover(const Context& context);
// Carries out a handover: sets the depth and throws PassControl.
[[noreturn]] void handOver(Context& context, const Handover& h);

[[noreturn]] void goBack(Context& context);
[[noreturn]] void restart(Context& context);

// Thrown by passTo, before anything changes, when the started program
// would run past the last stack index; the caller shows a message and
// keeps running.
class StackFull : public std::runtime_error {
 public:
  StackFull() : std::runtime_error("program stack full") {}
};
// True when a program started from this one still has a stack index.
bool roomToPass(const Context& context);
[[noreturn]] void passTo(Context& context, const std::string& program);

// The refusal shown when the stack is full.
inline constexpr const char* kStackFullText = "SYSXXX:Too many programs started - go back first";

}  // namespace korvu
