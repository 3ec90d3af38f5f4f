// The date-range entry of "Sales for Date Range" and "Sales for Item
// Class", on rows 21 and 22 of the menu screen:
//
//   "Starting Date" row 21, column 27   mm-dd-yyyy at columns 45-54
//   "Ending   Date" row 22, column 27   mm-dd at 45-49; the start's year
//                                       shown at 51-54
//   pointer at column 42 of the current row
//
// Digits type over the field, the hyphens are written for the operator;
// the century of a year is never typed: it follows the suite's two-digit
// year rule, and a blank year is this year. Tab and Shift-Tab check the
// field (an empty one takes today's date) and move to the other; Enter
// checks both and accepts; Esc blanks the rows and gives nothing.
#pragma once

#include <optional>
#include <string>

namespace korvu {

class Frame;

struct SalesDateRange {
  std::string start;  // mm-dd-yyyy
  std::string end;
  int year = 0;       // the start's year: its register file holds the days
  long startDay = 0;  // days of the year
  long endDay = 0;
};

// Day of the year of a date: the month lengths before its month, the day,
// and one more in a leap year after February.
long dayOfYear(int year, int month, int day);

std::optional<SalesDateRange> salesDateRangeEntry(Frame& frame);

}  // namespace korvu
