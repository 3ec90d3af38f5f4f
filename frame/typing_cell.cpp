/*
 * Highlights the character under a typing cursor and later puts it back, remembering one cell at a
 * time, so hide() must run before show() moves to another cell.
 */
#include "frame/typing_cell.h"

#include <algorithm>
#include <string>

#include "platform/screen.h"

namespace korvu {

void TypingCell::show(Screen& screen, int row, int col) {
  const std::uint8_t ch = screen.charAt(row, col);
  // A bracket leaves the remembered cell as it was.
  if (ch == '[' || ch == ']') return;
  row_ = row;
  col_ = col;
  ch_ = ch;
  shown_ = true;
  if (ch == ' ') {
    screen.color(23, 0);
    screen.printAt(row, col, "_");
  } else {
    screen.color(15, 0);
    screen.printAt(row, col, std::string(1, static_cast<char>(ch)));
  }
  screen.color(7, 0);
}

void TypingCell::hide(Screen& screen) {
  // A second hide() in a row, or one after forget(), writes nothing.
  if (!shown_) return;
  screen.color(7, 0);
  screen.printAt(row_, col_, std::string(1, static_cast<char>(ch_)));
  shown_ = false;
}

void putFieldText(Screen& screen, int row, int col, int width, std::string_view text) {
  screen.color(7, 0);
  std::string t(
      text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(width))));
  t.resize(static_cast<std::size_t>(width), ' ');
  screen.printAt(row, col, t);
}

}  // namespace korvu
