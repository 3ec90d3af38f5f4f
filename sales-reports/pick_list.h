// DRAWBOX and PICKLIST: a single-lined box of title, choice and footer
// lines, and a bar moved over its choice lines to pick one by number.
//
//   R                  ┌──────────┐
//   R+1 .. R+A         │T(1)..T(A)│   title lines
//   R+A+1              ├──────────┤
//   R+A+2 .. R+A+B+1   │ T(A+2)...│   choice lines, indented by a blank
//   R+A+B+2            ├──────────┤
//   .. R+A+B+F+2       │T(9)..    │   footer lines, always from T(9)
//   R+A+B+F+3          └──────────┘
//
// T counts from 1; T(A+1) is not shown.
#pragma once

#include <span>
#include <string>

namespace korvu {

class DayWatch;
class Frame;

struct PickBox {
  int colour = 7;   // background; the text is black on it
  int top = 1;      // R
  int left = 1;     // L
  int width = 10;   // W, inside the sides
  int titles = 1;   // A
  int choices = 1;  // B
  int footers = 1;  // F
};

// `texts` holds elements 1 to 8 + F (element 0 unused).
void DRAWBOX(Frame& frame, std::span<const std::string> texts, const PickBox& box);
// The bar over the first `count` choice lines: Tab, Down, Shift-Tab and Up
// move it round; Enter takes the highlighted choice, a digit key 1 to 9 (or
// ":" for a tenth) that choice at once; a number above `count` and any other
// key a short low tone. 0 for Esc.
int PICKLIST(Frame& frame, const PickBox& box, int count, DayWatch& watch);

}  // namespace korvu
