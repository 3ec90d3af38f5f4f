// CHKSCREEN: the designer's test page, the samples of the placed items
// printed where the layout puts them, with the stub's room left blank
// before or after the page as the stub choice says.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "disbursements/check_layout.h"

namespace korvu {

class Frame;

inline constexpr int kTestPageLines = 23;

// Lines 1 to 21 of 79 blanks with each placed item's sample at its line
// and column (cut so that column + length does not pass column 80), then
// two empty lines.
std::vector<std::string> testPage(const CheckLayout& layout);

// What the test print sends before the eject question: for Top, 23 lines
// of one blank (46 with the laser option) and the page; for Bottom, the
// page and then the blank lines; for None, the page alone.
std::vector<std::string> testPrint(const CheckLayout& layout, StubChoice choice);

struct TestPageCall {
  char layoutLetter = 'R';
  int printerDigit = 0;  // 1 to 4; 0: no printer, nothing is printed
  StubChoice stub = StubChoice::Top;
};

// Opens the layout file (defaults and repair as the designer's start),
// prints the test page to "LPT" + digit + ":" and asks whether to eject.
void CHKSCREEN(Frame& frame, const TestPageCall& call, const std::function<int()>& waitKey);

}  // namespace korvu
