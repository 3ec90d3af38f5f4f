/*
 * Saves and restores what lies under a box, by page or by cell; the flag fixed at construction
 * makes both directions take the same route.
 */
#include "account-select/menu_frame.h"

#include "frame/screen_rect.h"
#include "platform/screen.h"

namespace korvu {

MenuFrame::MenuFrame(Screen& screen, bool monochrome, int top, int left, int bottom, int right)
    : screen_(screen),
      monochrome_(monochrome),
      top_(top),
      left_(left),
      bottom_(bottom),
      right_(right) {
  if (!monochrome_) {
    screen_.copyPage(0, kSavePage);
    return;
  }
  // One entry for each cell: rows 5 to 23 by columns 24 to 57 need 19 x 34 = 646.
  cells_.resize(static_cast<std::size_t>((bottom - top + 1) * (right - left + 1)));
  SCRNRECT(screen_, top_, left_, bottom_, right_, 1, cells_);
}

void MenuFrame::restore() {
  if (!monochrome_) {
    screen_.copyPage(kSavePage, 0);
    return;
  }
  SCRNRECT(screen_, top_, left_, bottom_, right_, 0, cells_);
}

}  // namespace korvu
