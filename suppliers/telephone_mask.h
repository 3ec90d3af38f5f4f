// The telephone row's mask: typed digits become "(503) 555-0199" in
// columns 19 to 32, free text from column 34.
#pragma once

#include <string>
#include <vector>

namespace korvu {

struct MaskWrite {
  int col;
  std::string text;
};

struct MaskStep {
  std::vector<MaskWrite> writes;  // in order, at the telephone row
  int cursor;                     // the column after the step
};

// The mask's step for `key` typed at `col` (19 to 32), or nothing when
// the mask has no rule there and the key is written as on any row.
// Keys outside codes 46 to 57 are refused before this (message 4).
bool telephoneMaskStep(int col, char key, MaskStep& step);

}  // namespace korvu
