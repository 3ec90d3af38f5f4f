// The program shell both cash journals run in: the frame's program shell
// with the desk accessories, the marked cursor of the key loop, the help
// box and the stop of a posting that failed part way.
// Each journal derives from it and answers the keys of its own screen.
#pragma once

#include <functional>
#include <optional>

#include "desk/desk_accessories.h"
#include "frame/frame.h"
#include "frame/program_shell.h"

namespace korvu {

// How the cursor cell is marked while the key loop waits: a blinking "_"
// in `blankForeground` on a blank cell, bright white on anything else.
struct CursorMark {
  int blankForeground = 15;
  bool keepFrameSide = false;  // a cell of the frame's side (186) stays as it is
};

class JournalShell : public ProgramShell {
 public:
  JournalShell(Frame& frame, int programNumber, CursorMark mark);

 protected:
  // The key loop: the cursor at cursorRow(), cursorCol(), a new day's date
  // shown in the header, every other key to onKey. Never returns.
  [[noreturn]] void keyLoop();
  virtual int cursorRow() const = 0;
  virtual int cursorCol() const = 0;
  virtual void onKey(int key) = 0;

  void help(int topic);
  // The next key with the cursor cell marked; nothing when a new day came.
  std::optional<int> waitMarked();
  // The handler a posting runs under: a stop part way names, on row 24,
  // the files not written, and the trap ends the program.
  ErrorHandler postingStopHandler();

  DeskAccessories desk_;

 private:
  CursorMark mark_;
};

}  // namespace korvu
