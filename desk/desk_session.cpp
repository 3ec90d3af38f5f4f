/*
 * Brackets an accessory call: the constructor saves the window's cells and the caller's cursor and
 * colours, and the destructor puts them back however the call ends. In between, waitKey keeps the
 * status line running with the covered cells the accessory has set.
 */
#include "desk/desk_session.h"

namespace korvu {

DeskSession::DeskSession(Frame& f, DayWatch& watch, const StatusPlaces& places,
                         WindowBuffer& window, const WindowRect& rect)
    : frame(f),
      platform(f.platform),
      screen(f.platform.screen),
      watch_(watch),
      places_(places),
      window_(window),
      rect_(rect),
      row_(screen.row()),
      col_(screen.col()),
      fg_(screen.foreground()),
      bg_(screen.background()),
      cursorVisible_(screen.cursorVisible()) {
  SAVEWIN(screen, window_, monochrome(), rect_, 1, 0, 2);
  screen.setCursorVisible(false);
}

DeskSession::~DeskSession() {
  restore();
  screen.color(fg_, bg_);
  screen.locate(row_, col_);
  screen.setCursorVisible(cursorVisible_);
}

void DeskSession::restore() {
  if (restored_) return;
  // Set before the cells are written, so that an early restore by the accessory makes the
  // destructor's call do nothing.
  restored_ = true;
  SAVEWIN(screen, window_, monochrome(), rect_, 0, 2, 0);
}

std::uint8_t DeskSession::statusLine(bool calculator) {
  return STATLINE(platform, colour(), places_, frame.context.locktext, calculator, watch_,
                  covered_);
}

int DeskSession::waitKey(bool calculator) {
  return platform.keyboard.wait([&] { statusLine(calculator); });
}

}  // namespace korvu
