// The real terminal: an ncursesw display of the visible page and a key
// source that reads the terminal's bytes through KeyDecoder.
#pragma once

#include <memory>
#include <optional>

#include "platform/display.h"
#include "platform/keyboard.h"

namespace korvu {

struct TerminalOptions {
  bool monochrome = false;  // KORVU_MONO=1: no colours, bright as bold
  // The terminal's descriptors: standard input and output, or (for the
  // display benchmark) the slave side of a pseudo-terminal.
  int inputFd = 0;
  int outputFd = 1;
};

class Terminal {
 public:
  // Takes the terminal into full-screen mode. Throws RunError when there
  // is no terminal.
  explicit Terminal(TerminalOptions options = {});
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  Display& display();
  KeySource& keys();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Installs handlers so that SIGHUP/SIGTERM/SIGINT end the program in order
// through the key loop (the key source reports exhausted) and a crash
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) still leaves the terminal
// usable.
void installTerminalSignalHandlers();

}  // namespace korvu
