// The sort questions on row 23 of the menu screen, asked before the
// report's output is opened.
//
//   aged receivables   "Sort [ ]one, [ ]irst Word, [ ]ast Word ?" at column
//                      6, the letters N, F and L at 12, 20 and 34 (15 on
//                      0), a blinking "_" at 46; only N, F, L (either
//                      case), Enter (none) and Esc are taken; the prompt
//                      is blanked (48 columns) after
//   payables ledger    "Specify Sort Routine: [ ] None  [ ] First Word
//                      [ ] Second Word  [ ]", the digits 0, 1 and 2 at 29,
//                      39 and 55, a blinking "_" at 72; 0, 1, 2 and Enter
//                      (0) are taken and shown at 72; other keys message 3
//
// Both are in colour SCRCOLOR on 0, with a 2000 Hz tone; the clock runs
// while they wait. Nothing comes back on Esc.
#pragma once

#include <optional>

#include "accounting-reports/aging.h"

namespace korvu {

class Frame;

std::optional<CustomerSort> customerSortPrompt(Frame& frame);
// 0 none, 1 first word, 2 second word.
std::optional<int> payeeSortPrompt(Frame& frame);

}  // namespace korvu
