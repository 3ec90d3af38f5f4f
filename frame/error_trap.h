// ERRTRAP: the error trap every program registers first, BASIC's
// ON ERROR / RESUME in C++.
//
// Invariants:
//   (1) The trap never throws RunError. Every file operation inside it
//       (the last-error record, the error log) is best effort: when it
//       fails the trap still shows its message and ends in order.
//   (2) A retry leaves the program's state as it was: the trap draws only
//       on the message line and puts back the cursor, colour and pages,
//       so the failing statement runs again under the same conditions.
//   (3) Going back and ending leave by exceptions (PassControl, EndRun):
//       unwinding closes every file and releases every lock before
//       control passes on.
//   (4) Scoped handlers nest: the newest sees an error first, and each
//       is removed when its scope ends.
//   (5) "Retried at once" never spins: the lock wait sleeps between tries.
//
// States (each transition names the function that performs it):
//
//   guarded statement --RunError--> scoped handlers --Retry/Next--> statement
//                                        | Trap (pass on)
//                                        v
//                                   ERRTRAP: errorClass()
//     70 on a network ---------- sleep ---------------------------> RETRY
//     24 25 27 70 71 ----------- MSGLINE, key --(24/25, Esc)-------> goBack
//                                          \--(any other key)-----> RETRY
//     57 61 67 68 72 75 76 ----- page 0, lastErrorRecord(),
//                                MSGLINE, (57 the errno table has no
//                                row for: ERLDUMP() with the call,
//                                path and system text), key, clear --> END
//     any other (unexpected) --- page 0, lastErrorRecord(), close,
//                                unexpectedErrorLine(), ERLDUMP(),
//                                key, clear ----------------------> END
//
//   RETRY: ERRTRAP returns and guard() runs the statement again.
//   END:   EndRun (control returns to the shell, not to the caller).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/run_error.h"

namespace korvu {

class Frame;
class Screen;

enum class TrapClass {
  RetryOrBack,  // retry after a key; Esc goes back to the caller
  Retry,        // retry after a key
  Lock,         // on a network retried at once, nothing shown; else as Retry
  End,          // show, wait for a key, end the program
  Unexpected,   // error line, error log, end the program
};

struct TrapEntry {
  int msgno;  // MSGNO: the message record shown (0: none)
  TrapClass cls;
};

// The error map: run-time error number -> message and class.
TrapEntry errorClass(int code);

// Handles `error` of a guarded statement. Returns when the statement is to
// run again; otherwise throws PassControl (back to the caller) or EndRun.
// When `retryable` is false (an error outside any guarded statement) the
// retry classes show their message and end instead.
void ERRTRAP(Frame& frame, const RunError& error, bool retryable = true);

// The 50 characters of the last-error record (record 96): the date
// "mm-dd-yyyy", the time "hh:mm:ss", OPERNUM (2), the running program's
// name (8) and the error number, each left-aligned and blank-filled.
std::string lastErrorRecord(std::string_view date, std::string_view time, std::string_view opernum,
                            std::string_view program, int code);

// The unexpected-error line shown on row 25: "SYSM" + the name's last two
// characters + ":Safety Interrupt 238" + the error number, then
// `outOfMemory` for error 7, else "-" OPERNUM " ON " mm-dd-yy "  " hh:mm
// (from `date` "mm-dd-yyyy" and `time` "hh:mm:ss").
std::string unexpectedErrorLine(std::string_view program, int code, std::string_view opernum,
                                std::string_view date, std::string_view time,
                                std::string_view outOfMemory = "- Out of Memory. ");

inline constexpr const char* kErrorLogName = "KORVUERL.DTA";

// ERLDUMP: appends the 25 rows of page 0 (columns 1 to 79 each, CR LF) to
// the error log; `lastRow`, when given, is logged in place of row 25.
// Throws RunError when the log cannot be written.
void ERLDUMP(const Screen& screen, const std::filesystem::path& log, std::string_view lastRow = {});

}  // namespace korvu
