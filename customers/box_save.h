// BOXSAVE: the screen rectangle under a pop-up of the customer editor,
// saved when the pop-up opens (through VIDRECT) and put back when it
// closes, also when it is left by an error or a passing of control.
#pragma once

#include <cstdint>
#include <vector>

namespace korvu {

class Screen;

class BoxSave {
 public:
  // Saves rows top to bottom, columns left to right (both included).
  BoxSave(Screen& screen, int top, int left, int bottom, int right);
  // Puts the rectangle back.
  ~BoxSave();
  BoxSave(const BoxSave&) = delete;
  BoxSave& operator=(const BoxSave&) = delete;

 private:
  Screen& screen_;
  int top_, left_, bottom_, right_;
  std::vector<std::uint16_t> cells_;
};

}  // namespace korvu
