// MENUFRAME: keeps what a selection box covers, to put it back when the
// box closes.
//
// On a colour display the whole of display page 0 is copied to page 2 and
// back. On a monochrome display (one page) the character and attribute of
// every cell of the box's rectangle are kept, and written back cell by
// cell with their colours.
#pragma once

#include <cstdint>
#include <vector>

namespace korvu {

class Screen;

class MenuFrame {
 public:
  // Mode 1: saves rows top to bottom, columns left to right.
  MenuFrame(Screen& screen, bool monochrome, int top, int left, int bottom, int right);
  // Mode 0: puts the saved screen back (it stays saved: restoring again
  // gives the same screen).
  void restore();
  // Mode 2 is the destructor: the saved cells go with the object.

  static constexpr int kSavePage = 2;

 private:
  Screen& screen_;
  bool monochrome_;
  int top_, left_, bottom_, right_;
  std::vector<std::uint16_t> cells_;
};

}  // namespace korvu
