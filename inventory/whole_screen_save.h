// The whole screen saved around a pop-up that covers most of it (the item
// editor's class menu, matrix, purchase history, blueprint and costs
// boxes): on a monochrome display, one page, cell by cell with SCRNRECT
// over rows 1-25, columns 1-80; otherwise display page 0 is copied to
// page 2 and back. The screen is put back when the object goes (or at
// restore(), once).
#pragma once

#include <array>
#include <cstdint>

namespace korvu {

class Screen;
struct Context;

class WholeScreenSave {
 public:
  WholeScreenSave(Screen& screen, const Context& context);
  ~WholeScreenSave();
  WholeScreenSave(const WholeScreenSave&) = delete;
  WholeScreenSave& operator=(const WholeScreenSave&) = delete;

  void restore();

 private:
  Screen& screen_;
  bool monochrome_;
  bool restored_ = false;
  std::array<std::uint16_t, 25 * 80> cells_{};
};

}  // namespace korvu
