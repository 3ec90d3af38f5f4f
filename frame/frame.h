// The frame of one program run: what every program carries from its start
// to its leave.
//
// A Frame is built first thing in a program's run(): it registers the
// error trap, runs ENTRYCHK and FRAMEINIT, stores the program's name,
// opens the message file on channel 7 and takes the operator from the
// operator file for the login that runs it (a login not listed ends the
// program). It holds the program's traits (its
// message-line and key-state places), the clock hook the trap and the key
// loops call while they wait, INSFLAG and STATION.
//
// Statements that can fail run through guard(): a RunError goes to the
// scoped handlers (top down) and then to ERRTRAP, which answers retry (the
// statement runs again), go back or end (both leave by an exception, so
// every file and lock is released by unwinding before control passes on).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/context.h"
#include "frame/passing.h"
#include "frame/program_traits.h"
#include "platform/platform.h"
#include "platform/record_file.h"
#include "platform/run_error.h"

namespace korvu {

// How a handler answers a run-time error of a guarded statement (the forms
// of BASIC's RESUME).
enum class Resume {
  Retry,  // run the failing statement again
  Next,   // abandon the statement and carry on after it
  Trap,   // not this handler's error: the handler below decides (at the
          // bottom, ERRTRAP)
};
using ErrorHandler = std::function<Resume(const RunError&)>;

// The variants of the trap that some modules carry in their own copy.
struct TrapOptions {
  bool showMessage = true;  // show the mapped message while waiting for a key
  bool runClock = true;     // run the clock hook while waiting for a key
  std::string_view outOfMemory = "- Out of Memory. ";  // error 7's tail on the error line
};
// The programs' own trap.
inline constexpr TrapOptions kMainTrap{};
// The matrix grid, the purchase-history module, the component tables
// report and the billing print module: wait for the key silently.
inline constexpr TrapOptions kSilentTrap{false, false, "- Out of Memory. "};
// The account selection box and the control-number box.
inline constexpr TrapOptions kBoxTrap{true, true, "- Out of Memory."};

class Frame {
 public:
  // Registers the trap, runs ENTRYCHK (a plain start of the start module
  // throws PassControl before anything is opened or drawn) and FRAMEINIT,
  // and opens the message file.
  Frame(Platform& platform, Context& context, ProgramTraits traits);
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  Platform& platform;
  Context& context;
  const ProgramTraits traits;
  // Called while the frame waits for a key (the header clock); nothing by
  // default.
  std::function<void()> idle;
  bool insflag = false;         // INSFLAG: Insert on when KEYSTAT last looked
  std::string station = "000";  // STATION: the station slot's three digits

  bool network() const { return context.network(); }
  // Channel 7, opened again (through the trap) if it was closed.
  RecordFile& messages();
  // Closes the frame's files (the message file: its locks, the station
  // slot among them, are released). The program's own files close as the
  // leave unwinds them.
  void closeFiles();

  // Runs `statement` under the trap: true when it completed, false when a
  // scoped handler abandoned it (Resume::Next), or when it stands under a
  // MessageLock whose taking was abandoned (then it does not run at all).
  // ERRTRAP's go back and end leave by PassControl and EndRun.
  bool guard(const std::function<void()>& statement);
  // Runs a program's body; a RunError that escapes every guard cannot be
  // retried, so the trap shows it and ends the program.
  void run(const std::function<void()>& body);

  // Going back, restarting and starting another program. Each checks that
  // the program can be started (an unexpected error of this program if
  // not), closes the files and throws PassControl.
  [[noreturn]] void goBack();
  [[noreturn]] void restart();
  // Starts `program` one level deeper (Ctrl+Home, Alt-D, a menu choice).
  // Returns only when refused: the stack is full, kStackFullText shown.
  void passControl(const std::string& program);
  // Ctrl+Home: the security program. Alt-D: the desk-top program.
  void ctrlHome() { passControl(kSecurityProgram); }
  void altD() { passControl(kDeskTopProgram); }

  const TrapOptions& trapOptions() const { return trap_; }

 private:
  friend class ScopedHandler;
  friend class TrapVariant;
  friend class MessageLock;
  // The trap reaches channel 7 without going through the trap again.
  friend void ERRTRAP(Frame& frame, const RunError& error, bool retryable);
  void requireStartable(const std::string& program);

  std::optional<RecordFile> messages_;
  std::vector<const ErrorHandler*> handlers_;
  TrapOptions trap_ = kMainTrap;
  int abandonedLocks_ = 0;  // MessageLocks in scope whose taking was abandoned
};

// Builds the frame for `traits` and runs `body` under its trap: the one
// call a program's run() makes.
void runProgram(Platform& platform, Context& context, const ProgramTraits& traits,
                const std::function<void(Frame&)>& body);

// A handler for the statements that expect an error (a device that may be
// missing, a lock that may be held), installed for its scope.
class ScopedHandler {
 public:
  ScopedHandler(Frame& frame, ErrorHandler handler);
  ~ScopedHandler();
  ScopedHandler(const ScopedHandler&) = delete;
  ScopedHandler& operator=(const ScopedHandler&) = delete;

 private:
  Frame& frame_;
  ErrorHandler handler_;
};

// A box's own idle (its clock line) while the box is open: the caller's
// idle is put back when it closes.
class ScopedIdle {
 public:
  ScopedIdle(Frame& frame, std::function<void()> idle);
  ~ScopedIdle();
  ScopedIdle(const ScopedIdle&) = delete;
  ScopedIdle& operator=(const ScopedIdle&) = delete;

 private:
  Frame& frame_;
  std::function<void()> callerIdle_;
};

// A module that carries its own copy of the trap: its options hold while
// the module runs.
class TrapVariant {
 public:
  TrapVariant(Frame& frame, TrapOptions options);
  ~TrapVariant();
  TrapVariant(const TrapVariant&) = delete;
  TrapVariant& operator=(const TrapVariant&) = delete;

 private:
  Frame& frame_;
  TrapOptions saved_;
};

// Lock record r of the message file (100, 102, 108) around one update, on
// a network only. Taking it runs under the trap: a record another station
// holds is tried again until it is free. When a scoped handler abandons the
// taking instead, the lock is not held and every guarded statement in its
// scope is abandoned too, so the update never runs without its lock.
class MessageLock {
 public:
  MessageLock(Frame& frame, long record);
  ~MessageLock();
  MessageLock(const MessageLock&) = delete;
  MessageLock& operator=(const MessageLock&) = delete;
  // True while the lock is taken (on a network) and not released.
  bool held() const { return held_; }
  // Unlocks now (under the trap).
  void release();

 private:
  Frame& frame_;
  long record_;
  bool held_ = false;
  bool abandoned_ = false;
};

}  // namespace korvu
