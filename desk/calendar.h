// CALENDAR: a one-month calendar in a pop-up box, opening on the current
// month; PgUp and PgDn page through the months, Ctrl+PgUp and Ctrl+PgDn
// through the years, Home comes back to today's month. It keeps nothing
// between calls.
#pragma once

namespace korvu {

class DeskSession;

struct MonthLayout {
  int firstWeekday;  // of the 1st, 0 = Sunday
  int days;
};

// The month's first weekday and length in the Gregorian calendar.
MonthLayout monthLayout(int year, int month);

// Runs the calendar until Esc or F8.
void CALENDAR(DeskSession& session);

}  // namespace korvu
