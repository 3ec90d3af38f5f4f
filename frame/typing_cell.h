// The typing cell of the report specification screens: the character under
// the cursor shown in bright white, or a blinking underscore when it is
// blank; when the cursor moves on the character goes back in grey. A
// field's brackets are never the typing cell.
#pragma once

#include <cstdint>
#include <string_view>

namespace korvu {

class Screen;

class TypingCell {
 public:
  void show(Screen& screen, int row, int col);
  void hide(Screen& screen);
  // The screen was painted anew: nothing to put back.
  void forget() { shown_ = false; }

 private:
  int row_ = 0;
  int col_ = 0;
  bool shown_ = false;
  std::uint8_t ch_ = ' ';
};

// A field's text, cut or blank-filled to `width`, from (row, col) in grey.
void putFieldText(Screen& screen, int row, int col, int width, std::string_view text);

}  // namespace korvu
