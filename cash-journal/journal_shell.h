// The program shell both cash journals run in: the frame, the header clock
// and its new-day watch, the desk accessories, the marked cursor of the
// key loop, the help box and the stop of a posting that failed part way.
// Each journal derives from it and answers the keys of its own screen.
#pragma once

#include <functional>
#include <optional>

#include "desk/desk_accessories.h"
#include "frame/day_watch.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/program_traits.h"

namespace korvu {

class Platform;
class Screen;
struct Context;

// How the cursor cell is marked while the key loop waits: a blinking "_"
// in `blankForeground` on a blank cell, bright white on anything else.
struct CursorMark {
  int blankForeground = 15;
  bool keepFrameSide = false;  // a cell of the frame's side (186) stays as it is
};

class JournalShell {
 public:
  JournalShell(Frame& frame, int programNumber, CursorMark mark);
  virtual ~JournalShell();
  JournalShell(const JournalShell&) = delete;
  JournalShell& operator=(const JournalShell&) = delete;

 protected:
  // Installs the header clock, takes today's date and paints the screen
  // hidden by `paint`; the clock shows before the first key.
  void paintScreen(const std::function<void()>& paint);
  // The key loop: the cursor at cursorRow(), cursorCol(), a new day's date
  // shown in the header, every other key to onKey. Never returns.
  [[noreturn]] void keyLoop();
  virtual int cursorRow() const = 0;
  virtual int cursorCol() const = 0;
  virtual void onKey(int key) = 0;

  // Runs while a key is waited for: the header clock and the key state.
  void idle();
  // The next key, the clock kept running.
  int waitKey();
  void help(int topic);
  // The next key with the cursor cell marked; nothing when a new day came.
  std::optional<int> waitMarked();
  // The handler a posting runs under: a stop part way names, on row 24,
  // the files not written, and the trap ends the program.
  ErrorHandler postingStopHandler();

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  DayWatch watch_;
  DeskAccessories desk_;
  HeaderDate date_;

 private:
  CursorMark mark_;
};

// Runs `Program` (a JournalShell built on the frame) as program number
// `programNumber`.
template <class Program>
void runJournal(Platform& platform, Context& context, int programNumber) {
  runProgram(platform, context, programTraits(programNumber), [](Frame& frame) {
    Program program(frame);
    program.run();
  });
}

}  // namespace korvu
