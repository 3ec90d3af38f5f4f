/*
 * Runs typed dates through the check and, where they hold, through the completion to mm-dd-yyyy,
 * with cases just outside the limits of month, day and year.
 */
#include "accounting-reports/period_screen.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

TEST(PeriodDate, CheckGivesTheMessageOfTheFirstFault) {
  struct Case {
    const char* text;
    int message;
    const char* full;
  };
  const Case cases[] = {
      {"03-01-91  ", 0, "03-01-1991"},  // two digits by the year rule
      {"03-01-26  ", 0, "03-01-2026"}, {"02-29-2024", 0, "02-29-2024"}, {"          ", 8, ""},
      {"00-01-91  ", 16, ""},          {"13-01-91  ", 15, ""},          {"03-00-91  ", 16, ""},
      {"03-32-91  ", 15, ""},          {"03-01-1979", 16, ""},          {"03-01-2080", 15, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(periodDateMessage(c.text), c.message) << c.text;
    // Completion expects a date that has passed the check, so refused texts are not given to it.
    if (c.message == 0) {
      EXPECT_EQ(fullPeriodDate(c.text), c.full) << c.text;
    }
  }
}

}  // namespace
}  // namespace korvu
