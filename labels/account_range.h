// The account range entry before vendor labels and rolodex cards and
// consignor rolodex cards: a start and an end account number on rows 21
// and 22 of the menu screen.
//
//   row 21, column 28   "  Enter Start #" and five digits at columns 47-51
//   row 22, column 28   "  Enter End   #" and five digits at columns 47-51
//
// The prompt pointer stands at column 44 of the current row. Tab,
// Shift-Tab, Up and Down check the field (below 1: 1 for the start, the
// count for the end; above the count: the count), show it right-aligned
// and move to the other field. Enter checks both (start below 1 is 1, end
// above the count is the count) and refuses an end below the start with
// message 15. Esc blanks the rows and gives nothing.
#pragma once

#include <optional>

namespace korvu {

class Frame;

struct AccountRange {
  long start = 0;
  long end = 0;
};

// `count`: the number of accounts (the account file's length / 240).
std::optional<AccountRange> accountRangeEntry(Frame& frame, long count);

}  // namespace korvu
