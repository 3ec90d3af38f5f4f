// LABELFMT: the label layout designer. The operator chooses, for each of
// the six print lines of a mailing label, which line of an account's
// address block goes there. The consignor, vendor and customer reports
// programs call it before they print labels.
//
// The box is 45 columns wide and 14 rows high, black on white, from row R
// and column C (R 0 means 8, C 0 means 12):
//
//   R       top border, a tee after the box's column 21
//   R+1     "Design Label Format"       | "No.-Printed Output"
//   R+2     dividing line with a cross
//   R+3..8  "On line n print # d"       | "1. Account / Name" ... "6. Other comments"
//   R+9     19 horizontal lines         | "7. Account number"
//   R+10    "Type a number (1-8)"       | "8. **Blank line**"
//   R+11    dividing line
//   R+12    "Esc=Exit", the Enter symbol and "=Accept"; "Page 1 of 1"
//   R+13    bottom border
//
// The digit of print line n stands at row R + 2 + n, column C + 20; the
// screen is the edit buffer, read back on Enter. What the box covers is
// put back when it closes, however it is left.
#pragma once

#include <array>

namespace korvu {

class Platform;

// Choices for print lines 1 to 6 (element 0 is line 1).
inline constexpr int kLabelLines = 6;
using LabelLines = std::array<int, kLabelLines>;

// What a choice prints: lines 1 to 6 of the account record (SUPREC's
// six 30-character texts), the account number, or an empty line. 0 is
// accepted too and prints as an empty line.
enum LabelLine : int {
  kLabelEmpty0 = 0,
  kLabelName = 1,
  kLabelStreet = 2,
  kLabelCity = 3,
  kLabelTelephone = 4,
  kLabelComment1 = 5,
  kLabelComment2 = 6,
  kLabelAccountNumber = 7,
  kLabelBlank = 8,
};

// Shown every time the designer opens: line 1 empty, then name, street,
// city, lines 5 and 6 empty.
inline constexpr LabelLines kDefaultLabelLines{kLabelBlank, kLabelName,  kLabelStreet,
                                               kLabelCity,  kLabelBlank, kLabelBlank};

// Runs the designer. `monochrome`: the covered rectangle is saved cell by
// cell (one display page), otherwise page 0 is copied to page 2 and back.
// Returns true (accept flag 1) when Enter accepted the layout, with the
// six digits shown written into `choices`; false (flag 0) on Esc, with
// `choices` left as they were. Keys are polled with nothing else running.
bool LABELFMT(Platform& platform, bool monochrome, LabelLines& choices, int top = 0, int left = 0);

}  // namespace korvu
