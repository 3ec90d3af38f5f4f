/*
 * The constructor takes the copy and restore() puts it back, by the path that the display kind
 * noted at construction selects; the destructor calls restore() too.
 */
#include "inventory/whole_screen_save.h"

#include "frame/context.h"
#include "frame/screen_rect.h"
#include "platform/screen.h"

namespace korvu {

namespace {
constexpr int kSavePage = 2;
}  // namespace

WholeScreenSave::WholeScreenSave(Screen& screen, const Context& context)
    : screen_(screen), monochrome_(context.monochrome()) {
  if (monochrome_) {
    SCRNRECT(screen_, 1, 1, Screen::kRows, Screen::kCols, 1, cells_);
  } else {
    screen_.copyPage(0, kSavePage);
  }
}

WholeScreenSave::~WholeScreenSave() {
  restore();
}

void WholeScreenSave::restore() {
  if (restored_) return;
  // Set before the copy back, so the destructor's later call returns early and cannot overwrite
  // what was drawn since.
  restored_ = true;
  if (monochrome_) {
    SCRNRECT(screen_, 1, 1, Screen::kRows, Screen::kCols, 0, cells_);
  } else {
    screen_.copyPage(kSavePage, 0);
  }
}

}  // namespace korvu
