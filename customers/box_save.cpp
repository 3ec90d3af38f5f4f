/*
 * Copies a screen rectangle into cells_ on construction and back on destruction, so boxes that
 * overlap must be destroyed in reverse order of their making.
 */
#include "customers/box_save.h"

#include "name-index/direct_video.h"

namespace korvu {

BoxSave::BoxSave(Screen& screen, int top, int left, int bottom, int right)
    : screen_(screen),
      top_(top),
      left_(left),
      bottom_(bottom),
      right_(right),
      cells_(static_cast<std::size_t>((bottom - top + 1) * (right - left + 1))) {
  VIDRECT(screen_, top_, left_, bottom_, right_, 1, cells_);
}

BoxSave::~BoxSave() {
  VIDRECT(screen_, top_, left_, bottom_, right_, 0, cells_);
}

}  // namespace korvu
