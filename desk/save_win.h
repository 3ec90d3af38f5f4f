// SAVEWIN: the screen under a desk accessory, saved when it opens and put
// back when it closes.
//
// On a colour display the whole visible page 0 is copied onto display page
// 2 and back (the rectangle is not used, so a restore puts back the whole
// screen as page 2 holds it then). On a monochrome display, which has one
// page, the rectangle's cells are copied into the window buffer and back
// with SCRNRECT.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace korvu {

struct WindowRect {
  int top;
  int left;
  int bottom;
  int right;
};

// One buffer for the whole screen (2,002 words), made on the first save and
// kept for the run: only one accessory is open at a time.
class WindowBuffer {
 public:
  static constexpr std::size_t kWords = 2002;
  std::vector<std::uint16_t>& words() {
    if (words_.empty()) words_.assign(kWords, 0);
    return words_;
  }

 private:
  std::vector<std::uint16_t> words_;
};

// Mode 1 saves, mode 0 restores; `source` and `target` are the display
// pages of the colour copy (0 to 2 to save, 2 to 0 to restore).
void SAVEWIN(Screen& screen, WindowBuffer& buffer, bool monochrome, const WindowRect& rect,
             int mode, int source, int target);

}  // namespace korvu
