// Notices that the date has changed while a program runs.
//
// The clock routines look at the date every time they draw the clock. The
// first time they see a date other than the one the program's day began
// with, the new-day flag goes up; it stays up until the program's main key
// loop takes it and runs its start-of-day code (today's date, the header).
// A change is noticed whenever it is seen, not only at the second
// 00:00:00, so a clock that is not polled during that second, or that is
// set forward, still starts the new day, and it starts it once.
//
// Waits inside the error trap, pop-ups and boxes draw the clock through the
// same watch but never take the flag: they go on waiting, so no retry or
// lock is abandoned, and the main loop starts the day when control comes
// back to it.
#pragma once

#include "platform/clock.h"

namespace korvu {

class DayWatch {
 public:
  // The day the program's start-of-day code computed its header for.
  explicit DayWatch(const DateTime& today) { startDay(today); }

  // True when `now` falls on another date than the last one seen; the flag
  // is raised then (once per change).
  bool notice(const DateTime& now) {
    if (now.year == year_ && now.month == month_ && now.day == day_) return false;
    startDay(now);
    newDay_ = true;
    return true;
  }

  bool newDayPending() const { return newDay_; }
  // The main key loop: true (and the flag lowered) when a new day began.
  bool takeNewDay() {
    const bool was = newDay_;
    newDay_ = false;
    return was;
  }

 private:
  void startDay(const DateTime& d) {
    year_ = d.year;
    month_ = d.month;
    day_ = d.day;
  }

  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  bool newDay_ = false;
};

}  // namespace korvu
