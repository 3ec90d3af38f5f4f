// How a program runs, ends and passes control.
//
// A program is a function run(Platform&, Context&). It never exits by
// itself: it throws PassControl (to start another program, which unwinds
// the stack so every file is closed and every lock released first) or
// EndRun (back to the shell). programMain() is the whole of every main();
// runInProcess() runs a program in a test and records where control went.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

struct PassControl {
  std::string program;
  // A plain start hands over no context (the entry check's leave for the
  // start module).
  bool plainStart = false;
};

struct EndRun {
  int exitCode = 0;
};

using ProgramFn = std::function<void(Platform&, Context&)>;

// Builds the real platform on the terminal, takes the handed-over context
// (none: a plain start at depth 0), runs `run`, and passes control on.
int programMain(ProgramFn run);

struct RunOutcome {
  std::optional<PassControl> passed;  // where control went, if anywhere
  bool ended = false;                 // EndRun: back to the shell
  int exitCode = 0;                   // EndRun's status (non-zero: the trap ended it)
  bool inputEnded = false;            // the key script ran out
  Context context;                    // the context as handed on
};

// Runs `run` in this process with `platform` and `context`.
RunOutcome runInProcess(Platform& platform, Context context, const ProgramFn& run);

}  // namespace korvu
