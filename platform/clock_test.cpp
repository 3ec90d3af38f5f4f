/*
 * Checks the date and time texts against whole expected strings, with cases for zero padding,
 * midnight, a leap day and a last second whose 999 milliseconds must not round up.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

TEST(ClockTexts, DateAndTimeAsTheProgramsShowThem) {
  struct Case {
    DateTime t;
    const char* date;
    const char* time;
  };
  const Case cases[] = {
      {{2026, 12, 27, 8, 5, 3, 0}, "12-27-2026", "08:05:03"},
      {{1999, 1, 1, 0, 0, 0, 0}, "01-01-1999", "00:00:00"},
      {{2000, 2, 29, 23, 59, 59, 999}, "02-29-2000", "23:59:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dateText(c.t), c.date);
    EXPECT_EQ(timeText(c.t), c.time);
  }
}

}  // namespace
}  // namespace korvu
