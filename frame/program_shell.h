// The shell a full-screen program's main object is built on: the frame,
// the platform and its screen, the header clock with its new-day watch,
// and the day's date shown in the header. The program derives from it
// and runs through runShell.
#pragma once

#include <functional>
#include <optional>

#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/program_traits.h"

namespace korvu {

class Platform;
class Screen;
struct Context;

class ProgramShell {
 public:
  explicit ProgramShell(Frame& frame);
  // The clock hook points at this run's day watch: it goes with it.
  virtual ~ProgramShell();
  ProgramShell(const ProgramShell&) = delete;
  ProgramShell& operator=(const ProgramShell&) = delete;

 protected:
  // Installs the header clock, takes today's date and paints the screen
  // hidden by `paint`; the clock shows before the first key.
  void paintScreen(const std::function<void()>& paint);
  // The header clock, on this run's day watch, from now on.
  void startClock();
  // Today's date for the header.
  void readDate();
  // The screen painted hidden by `paint` and shown, then the clock.
  void showPainted(const std::function<void()>& paint);
  // Midnight: the header shows the new date. A program that starts its
  // day otherwise (its whole start-up again) overrides it.
  virtual void newDay();
  // Runs while a key is waited for: the header clock and the key state.
  void idle();
  // A key of a question: the clock runs; a new day waits for the key loop.
  int waitKey();
  // The key loop's next key; nothing when a new day came first (the header
  // then shows it).
  std::optional<int> nextKey();

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  DayWatch watch_;
  HeaderDate date_;
};

// Runs `Program` (built on the frame and `args`, with a run()) as program
// number `programNumber`.
template <class Program, class... Args>
void runShell(Platform& platform, Context& context, int programNumber, const Args&... args) {
  runProgram(platform, context, programTraits(programNumber), [&](Frame& frame) {
    Program program(frame, args...);
    program.run();
  });
}

}  // namespace korvu
