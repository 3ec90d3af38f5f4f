// SAVESCRN: puts back the part of the text screen that a pop-up window or
// a report covers.
//
// On a colour display whole display pages are copied (saved from page 0 to
// page 2, restored from page 2 to page 0). A monochrome display has one
// page only, so the characters and attributes of a rectangle are kept in
// two arrays of this object and written back cell by cell, each cell with
// its own attribute (foreground = attribute AND 15, plus 16 when bit 7 is
// set; background = attribute \ 16 AND 7). One rectangle is held at a
// time; a save replaces the cells it covers, and a restore without a save
// writes blank cells of attribute 0.
//
// The owner keeps the object for the whole run (the inventory reports'
// on-sale report, the billing program's customer selection box).
#pragma once

#include <array>
#include <cstdint>

namespace korvu {

class Screen;

class ScreenSave {
 public:
  static constexpr int kRows = 27;  // rows 0..26
  static constexpr int kCols = 82;  // columns 0..81

  // Rows and columns count from 1, both bounds included, kept to the
  // screen. Monochrome flag not 0: mode not 0 saves the rectangle, mode 0
  // restores it. Monochrome flag 0: page `source` is copied to page
  // `target`; the rectangle and the mode are not used.
  void SAVESCRN(Screen& screen, int monoflag, int top, int left, int bottom, int right, int mode,
                int source, int target);

 private:
  using Grid = std::array<std::array<std::uint16_t, kCols>, kRows>;
  Grid chars_{};
  Grid attrs_{};
};

}  // namespace korvu
