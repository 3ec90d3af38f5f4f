/*
 * Carries one program from the context handed to it to the start of the next. programMain() builds
 * the platform on the terminal and calls runInProcess(), which turns the PassControl, EndRun or
 * InputEnded that a program throws into a RunOutcome. The next program is started only after that,
 * with the stack of the last one unwound. Failure texts are kept until the terminal object is gone
 * and printed then.
 */
#include "frame/program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/run_error.h"
#include "platform/terminal.h"

namespace korvu {

namespace {

bool envIs(const char* name, const char* value) {
  const char* v = std::getenv(name);
  return v && std::strcmp(v, value) == 0;
}

}  // namespace

int programMain(ProgramFn run) {
  Context context;
  if (auto block = takeHandedContext()) {
    // A block that does not decode leaves the default context, as if none had been handed over.
    if (auto c = Context::decode(*block)) context = *c;
  }
  installTerminalSignalHandlers();
  std::optional<PassControl> next;
  int exitCode = 0;
  std::string failure;
  {
    std::unique_ptr<Terminal> terminal;
    try {
      terminal = std::make_unique<Terminal>(TerminalOptions{envIs("KORVU_MONO", "1")});
    } catch (const RunError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
    SystemClock clock;
    BellSound bell;
    SilentSound silent;
    Sound& sound = envIs("KORVU_SOUND", "off") ? static_cast<Sound&>(silent) : bell;
    ExecChainer chainer(programDirectory(), terminal->display());
    Platform platform(terminal->keys(), clock, sound, terminal->display(), chainer,
                      DeviceTable::fromEnvironment());
    RunOutcome outcome;
    try {
      outcome = runInProcess(platform, context, run);
      exitCode = outcome.exitCode;
    } catch (const std::exception& e) {
      // The error trap handles run-time errors; anything that still gets
      // here ends the run with the terminal restored and a message.
      failure = std::string("Program ended: ") + e.what();
      // `outcome` was not assigned, so `passed` is empty and no program is started below.
      exitCode = 2;
    }
    if (outcome.passed) {
      try {
        chainer.start(outcome.passed->program,
                      outcome.passed->plainStart
                          ? std::nullopt
                          : std::optional<std::vector<std::uint8_t>>(outcome.context.encode()));
      } catch (const RunError& e) {
        failure = "Cannot start " + outcome.passed->program + ": " + e.what();
        exitCode = 1;
      }
    }
    terminal->display().close();
  }
  if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
  return exitCode;
}

// The program changes this function's own copy of the context, and a throw does not undo those
// changes, so the outcome carries them. Other exceptions go through to the caller.
RunOutcome runInProcess(Platform& platform, Context context, const ProgramFn& run) {
  RunOutcome outcome;
  try {
    run(platform, context);
    outcome.ended = true;
  } catch (const PassControl& p) {
    outcome.passed = p;
  } catch (const EndRun& e) {
    outcome.ended = true;
    outcome.exitCode = e.exitCode;
  } catch (const InputEnded&) {
    outcome.inputEnded = true;
  }
  outcome.context = context;
  return outcome;
}

}  // namespace korvu
