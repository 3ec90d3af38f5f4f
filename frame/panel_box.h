// The pop-up panels' shared parts: saving the screen area they cover and
// the framed box with its shadow that the printer and colour panels draw.
//
// Saving: on a monochrome display (one display page) the rectangle rows 9
// to 20, columns 14 to 67 is saved cell by cell with SCRNRECT; on a colour
// display page 0 is copied into page 2. Restoring puts it back; on colour,
// the panels and the current help box then also copy page 1 (the program's
// clean copy of its screen) into page 2.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "frame/context.h"
#include "platform/screen.h"

namespace korvu {

// The area is put back when the save goes out of scope, however the panel
// is left, unless it was dismissed.
class PopupSave {
 public:
  // `refreshPage2`: restoring copies page 1 into page 2 afterwards (colour
  // display only).
  PopupSave(Screen& screen, const Context& context, bool refreshPage2);
  ~PopupSave();
  PopupSave(const PopupSave&) = delete;
  PopupSave& operator=(const PopupSave&) = delete;
  // Puts the covered area back now (once).
  void restore();
  // Leaves the screen as it is when the save goes.
  void dismiss() { pending_ = false; }

  static constexpr int kTop = 9;
  static constexpr int kLeft = 14;
  static constexpr int kBottom = 20;
  static constexpr int kRight = 67;

 private:
  Screen& screen_;
  bool monochrome_;
  bool refreshPage2_;
  bool pending_ = true;
  std::array<std::uint16_t, (kBottom - kTop + 1) * (kRight - kLeft + 1)> cells_{};
};

// The box of the printer and colour panels: a shadow of lower half blocks
// on row 9 and full blocks down column 14, and a single-line frame from
// column 15 to 64 on rows 10 to 20, filled blank in colour 0 on 7.
void drawPanelBox(Screen& screen);

}  // namespace korvu
