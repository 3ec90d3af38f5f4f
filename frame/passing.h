// Passing control between programs through the program stack.
//
//   depth d: PRGSTACK(d) is the running program, PRGSTACK(d - 1) its caller.
//
//   entryCheck   depth 0 (no caller) -> plain start of the start module XJ
//   frameInit    depth + 1, tables read; the program then stores its name
//   goBack       depth - 2, control to PRGSTACK(depth + 1), the caller
//   restart      depth - 1, control to PRGSTACK(depth + 1), itself
//   passTo       depth unchanged: the started program runs one deeper
//
// Each throws PassControl; the stack unwinds and closes every file before
// control passes on.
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

// ENTRYCHK: at depth 0, a plain start of the start module.
void entryCheck(const Context& context);
// FRAMEINIT and the program's own first statement: depth + 1 and `name`
// stored at the new depth. An incoming depth already at the last stack
// index counts as no context: a plain start of the start module.
void frameInit(Platform& platform, Context& context, const std::string& name);

[[noreturn]] void goBack(Context& context);
[[noreturn]] void restart(Context& context);

// Thrown by passTo, before anything changes, when the started program
// would run past the last stack index; the caller shows a message and
// keeps running.
class StackFull : public std::runtime_error {
 public:
  StackFull() : std::runtime_error("program stack full") {}
};
[[noreturn]] void passTo(Context& context, const std::string& program);

}  // namespace korvu
