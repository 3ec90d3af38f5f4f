// Draws the visible page of a Screen somewhere.
#pragma once

namespace korvu {

class Screen;

class Display {
 public:
  virtual ~Display() = default;
  // Draws the rows the screen marks damaged (all of them after a resize)
  // and the cursor, then clears the damage.
  virtual void show(Screen& screen) = 0;
  // Before passing control to another program: terminal modes back to
  // normal, but the full-screen picture stays (no flash of the shell).
  virtual void suspendForExec() {}
  // At the end of the run: the terminal as it was before the program.
  virtual void close() {}
  // The screen to keep the terminal showing while the program works
  // without waiting for a key (nullptr: none; before the screen goes).
  // A display that draws only when show() is called ignores it.
  virtual void follow(Screen* /*screen*/) {}
};

class NullDisplay : public Display {
 public:
  void show(Screen& screen) override;
};

}  // namespace korvu
