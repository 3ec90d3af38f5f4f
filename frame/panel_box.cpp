/*
 * Saves the screen under a pop-up on construction and puts it back at most once, from restore() or
 * the destructor, and draws the panels' box.
 */
#include "frame/panel_box.h"

#include <string>

#include "frame/box_drawing.h"
#include "frame/screen_rect.h"

namespace korvu {

namespace {
constexpr int kShadowFg = 8;
}  // namespace

PopupSave::PopupSave(Screen& screen, const Context& context, bool refreshPage2)
    : screen_(screen), monochrome_(context.monochrome()), refreshPage2_(refreshPage2) {
  if (monochrome_) {
    SCRNRECT(screen_, kTop, kLeft, kBottom, kRight, 1, cells_);
  } else {
    screen_.copyPage(0, 2);
  }
}

PopupSave::~PopupSave() {
  restore();
}

void PopupSave::restore() {
  if (!pending_) return;
  // Cleared first, so the destructor does not overwrite what is drawn after an explicit restore.
  pending_ = false;
  if (monochrome_) {
    SCRNRECT(screen_, kTop, kLeft, kBottom, kRight, 0, cells_);
  } else {
    screen_.copyPage(2, 0);
    // This must follow the copy back, because page 2 holds the saved screen until then.
    if (refreshPage2_) screen_.copyPage(1, 2);
  }
}

void drawPanelBox(Screen& screen) {
  screen.color(kShadowFg, 0);
  screen.printAt(9, 14, std::string(50, '\xDC'));
  for (int row = 10; row <= 19; ++row) screen.printAt(row, 14, "\xDB");
  screen.color(0, 7);
  drawBox(screen, 10, 15, 20, 64, BoxLine::Single);
}

}  // namespace korvu
