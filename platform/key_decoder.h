// Terminal input bytes -> the programs' key codes (keys.h).
//
// Understands what xterm, tmux, screen, rxvt and the Linux console send
// for the keys the programs use: printable characters (UTF-8 mapped to
// CP437), Enter, Esc, Tab, Shift+Tab, Backspace, arrows, Home, End, PgUp,
// PgDn, Ins, Del, F1 to F12, Ctrl+Home/End/PgUp/PgDn, Ctrl+Left/Right,
// Alt+letter (Esc prefix only: a byte with the top bit set is a UTF-8 lead
// byte, never Alt), Ctrl+letter. key_decoder.cpp holds the tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvu {

class KeyDecoder {
 public:
  // Adds bytes read from the terminal.
  void feed(std::string_view bytes);
  // The next complete key, if the bytes so far make one. A lone Esc (or an
  // Esc-prefixed sequence that may still grow) is held back until
  // `escTimedOut` is true, then given as Esc (or decoded as far as it goes).
  // Unknown sequences are dropped whole, never given as stray characters.
  std::optional<int> next(bool escTimedOut = false);
  bool pending() const { return !buf_.empty(); }
  // True when the key `next` gave last came with Shift held (Shift+Home,
  // Shift+arrows: the PC has no codes of their own for these, the programs
  // read Shift from the keyboard flags).
  bool lastKeyShifted() const { return lastShifted_; }

 private:
  std::string buf_;  // bytes fed and not yet given as keys
  bool lastShifted_ = false;
};

}  // namespace korvu
