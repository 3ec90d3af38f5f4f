/*
 * Copies screen cells to or from their saved place; in colour, source and target alone set the
 * direction, not mode.
 */
#include "desk/save_win.h"

#include "frame/screen_rect.h"

namespace korvu {

void SAVEWIN(Screen& screen, WindowBuffer& buffer, bool monochrome, const WindowRect& rect,
             int mode, int source, int target) {
  if (monochrome) {
    SCRNRECT(screen, rect.top, rect.left, rect.bottom, rect.right, mode, buffer.words());
  } else {
    screen.copyPage(source, target);
  }
}

}  // namespace korvu
