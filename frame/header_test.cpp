#include "frame/header.h"

#include <gtest/gtest.h>

#include <chrono>

namespace korvu {
namespace {

TEST(HeaderDate, WeekdaysOfKnownDates) {
  struct Case {
    int y, m, d;
    int weekday;  // DAYNAME index, 1 = Sunday
  };
  const Case cases[] = {
      {1990, 1, 1, 2},   // a Monday (w = 1)
      {2000, 2, 29, 3},  // a Tuesday: the leap day of a year divisible by 400
      {1992, 3, 1, 1},   // a Sunday: the leap day counted once, not twice
      {1992, 2, 29, 7},  // the Saturday before it
      {1900, 3, 1, 5},   // 1900 is no leap year: a Thursday
      {2100, 3, 1, 2},   // nor is 2100: a Monday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(weekdayOf(c.y, c.m, c.d), c.weekday) << c.m << "/" << c.d << "/" << c.y;
  }
}

// Every day from 1980 to 2079 (the years a two-digit year can name) gets
// the calendar's weekday.
TEST(HeaderDate, AgreesWithTheCalendarOverTheWholeCentury) {
  using namespace std::chrono;
  for (sys_days day = sys_days{year{1980} / January / 1}; day < sys_days{year{2080} / January / 1};
       day += days{1}) {
    const year_month_day ymd{day};
    const int expected = static_cast<int>(weekday{day}.c_encoding()) + 1;
    const int y = static_cast<int>(ymd.year());
    const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    ASSERT_EQ(weekdayOf(y, m, d), expected) << m << "/" << d << "/" << y;
  }
}

TEST(HeaderDate, LeapYears) {
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_TRUE(isLeapYear(1992));
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_FALSE(isLeapYear(1991));
}

TEST(HeaderDate, TextsFromTheSystemDate) {
  const HeaderDate h = headerDate("01-15-1991");
  EXPECT_EQ(h.weekday, 3);
  EXPECT_EQ(h.dayName, " Tuesday ");
  EXPECT_EQ(h.monthDay, "Jan 15");
  EXPECT_EQ(h.year, ", 1991");
  const HeaderDate single = headerDate("03-01-1992");
  EXPECT_EQ(single.dayName, "  Sunday ");
  EXPECT_EQ(single.monthDay, "Mar 1");
}

TEST(HeaderDate, PaintsTheFiveBoxes) {
  Screen s;
  Context c;
  c.scrcolor = 3;
  paintHeader(s, c, headerDate("01-05-2024"), "Module 38");
  EXPECT_EQ(s.span(2, 2, 12), "\xC9" + std::string(9, '\xCD') + "\xBB");
  EXPECT_EQ(s.span(3, 2, 12), "\xBA  Friday \xBA");
  EXPECT_EQ(s.span(3, 14, 27),
            "\xBA"
            "Jan 5 , 2024\xBA");
  EXPECT_EQ(s.span(3, 69, 79), "\xBAModule 38\xBA");
  EXPECT_EQ(s.charAt(3, 29), 0xBA);
  EXPECT_EQ(s.charAt(3, 52), 0xBA);
  EXPECT_EQ(s.charAt(3, 54), 0xBA);
  EXPECT_EQ(s.charAt(3, 67), 0xBA);
  EXPECT_EQ(s.span(4, 54, 67), "\xC8" + std::string(12, '\xCD') + "\xBC");
  EXPECT_EQ(s.attrAt(3, 3), attrOf(0, 3));
  EXPECT_EQ(s.attrAt(3, 30), attrOf(0, 7));  // the title box
  EXPECT_EQ(s.attrAt(3, 2), attrOf(7, 0));   // the frames
  EXPECT_EQ(s.attrAt(1, 1), attrOf(3, 0));   // the banner
}

}  // namespace
}  // namespace korvu
