// The date range the commission reports ask for, on rows 20 and 21 from
// column 29 of the menu screen: "Starting Date " with mm-dd-yyyy at
// columns 43-52 and "Ending   Date " with mm-dd at 43-47, the year always
// the start's (shown at column 49). Both start as today's date; the
// pointer stands at column 42.
//
// Typing at a field's first column blanks it first; "-" goes in after the
// month and after the day, the century after the start's two-digit year
// by the suite's year rule. Tab and Shift-Tab accept the field and move to
// the other one; Enter accepts both and runs the report; Esc blanks the
// rows and gives nothing.
#pragma once

#include <optional>
#include <string>

namespace korvu {

class Frame;

struct CommissionDates {
  std::string start;  // mm-dd-yyyy
  std::string end;
  long startDay = 0;  // day numbers
  long endDay = 0;
  int year = 0;
  // Days of the year (1 to 366) of the two dates.
  int startDayOfYear = 0;
  int endDayOfYear = 0;
};

std::optional<CommissionDates> commissionDateRange(Frame& frame);

// A date text mm-dd-yyyy as mm-dd-yy, as the reports print it.
inline std::string shortDate(const std::string& mmddyyyy) {
  return mmddyyyy.substr(0, 6) + mmddyyyy.substr(8, 2);
}

// Day number and day of the year of a date text mm-dd-yyyy.
long commissionDayNumber(const std::string& mmddyyyy);
int dayOfYear(const std::string& mmddyyyy);

}  // namespace korvu
