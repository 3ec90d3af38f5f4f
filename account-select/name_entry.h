// The field in which the selection box names an unassigned entry: the 20
// columns 33 to 52 of its line, typed in capitals. The cursor cell shows a
// blinking "_" (black on white) when blank, else its character inverted.
//
// Keys: characters 32 to 123 except "*" are typed upper-cased at the
// cursor (with Insert on, the characters from the cursor to column 51 move
// one column right first); Backspace blanks the character before the
// cursor; Left, Right, Home and End move; Del closes up; Ctrl-End blanks to
// the end; Ins is the keyboard's. Every key that cannot act (past the
// field's end, "*", Backspace at its start, any other key) sounds 500 Hz.
#pragma once

#include <string>

namespace korvu {

class Screen;
class Sound;

class NameEntry {
 public:
  static constexpr int kFirstCol = 33;
  static constexpr int kLastCol = 52;
  static constexpr int kWidth = kLastCol - kFirstCol + 1;

  // Blanks the field of `row` and shows the cursor at its start.
  NameEntry(Screen& screen, Sound& sound, int row);

  enum class Outcome { Typing, Enter, Leave };
  // One key; `insert`: the keyboard's Insert lock. Enter gives Enter, Esc
  // and F10 blank the field and give Leave.
  Outcome key(int k, bool insert);
  // The 20 characters typed.
  const std::string& text() const { return text_; }

 private:
  void refuse();
  void paint();

  Screen& screen_;
  Sound& sound_;
  int row_;
  int col_ = kFirstCol;  // the cursor, up to kLastCol + 1
  std::string text_ = std::string(kWidth, ' ');
};

}  // namespace korvu
