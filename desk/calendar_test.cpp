/*
 * Tests the month arithmetic directly, against chosen months and against std::chrono, and then the
 * whole calendar by queued keys and the screen it showed. CALENDAR returns only on Esc or F8, so
 * each test queues one of them last, before the call. The picture is read through lastShown and
 * lastAttr, because by the time the call returns the caller's screen is back, as the last test
 * checks cell for cell.
 */
#include "desk/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

#include "desk/desk_host_test.h"
#include "platform/keys.h"

namespace korvu {
namespace {

using testing::DeskHost;
using testing::differences;

// Grid cells between vertical bars.
std::string bars(std::initializer_list<const char*> cells) {
  // Each cell must be four characters wide to line up with the grid: seven give 36 columns, 21 to
  // 56, and two give 11, 21 to 31.
  std::string out = "\xB3";
  for (const char* c : cells) out += std::string(c) + "\xB3";
  return out;
}

// Covers both sides of the century rule, and a March whose 1st is moved by the leap day before it.
TEST(Calendar, FirstWeekdayAndLengthOfMonths) {
  struct Case {
    int year;
    int month;
    MonthLayout layout;
  };
  const Case cases[] = {
      {1900, 2, {4, 28}},   // Thursday; 1900 is no leap year
      {2000, 2, {2, 29}},   // Tuesday; 2000 is one
      {2100, 2, {1, 28}},   // Monday; 2100 is none
      {2026, 12, {2, 31}},  // Tuesday
      {2000, 1, {6, 31}},   // Saturday
      {2024, 3, {5, 31}},   // after a leap day
  };
  for (const Case& c : cases) {
    const MonthLayout got = monthLayout(c.year, c.month);
    EXPECT_EQ(got.firstWeekday, c.layout.firstWeekday) << c.month << "/" << c.year;
    EXPECT_EQ(got.days, c.layout.days) << c.month << "/" << c.year;
  }
}

TEST(Calendar, AgreesWithTheGregorianCalendarForFourCenturies) {
  using namespace std::chrono;
  // The Gregorian calendar repeats after 400 years, a whole number of weeks, so this span meets
  // every pairing of leap rule and weekday there is.
  for (int y = 1900; y < 2300; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const year_month_day first{year{y}, month{m}, day{1}};
      // The library works out the last day itself, February included, so the expected length owes
      // nothing to the table under test.
      const auto last = year_month_day_last{year{y}, month_day_last{month{m}}};
      const MonthLayout got = monthLayout(y, static_cast<int>(m));
      // c_encoding counts from 0 for Sunday, as firstWeekday does. ASSERT stops at the first wrong
      // month; a fault in the formula could otherwise report thousands.
      ASSERT_EQ(got.firstWeekday, static_cast<int>(weekday{sys_days{first}}.c_encoding()))
          << m << "/" << y;
      ASSERT_EQ(got.days, static_cast<int>(static_cast<unsigned>(last.day()))) << m << "/" << y;
    }
  }
}

TEST(Calendar, OpensOnTodaysMonthAndPages) {
  DeskHost host;  // 27 December 2026
  host.keys().key(key::kEsc);
  host.desk.CALENDAR();
  EXPECT_EQ(host.lastShown(4, 31, 46), " December, 2026 ");
  EXPECT_EQ(host.lastShown(6, 21, 56),
            bars({"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."}));
  EXPECT_EQ(host.lastShown(8, 21, 56),
            bars({"    ", "    ", "  1 ", "  2 ", "  3 ", "  4 ", "  5 "}));
  // The fifth week, at row 8 + 2 * 4; the cells after the 31st must be blank.
  EXPECT_EQ(host.lastShown(16, 21, 56),
            bars({" 27 ", " 28 ", " 29 ", " 30 ", " 31 ", "    ", "    "}));
  EXPECT_EQ(host.lastShown(20, 21, 56), " Press PgUp / PgDn to change months ");
  // Column 31 holds the title's leading blank, so the D of December is the first letter to look
  // at.
  EXPECT_EQ(host.lastAttr(4, 32), attrOf(4, 7));  // red title on white
  EXPECT_EQ(host.run.tones().front(), (Tone{2000, 1}));

  // From today's month (after paging away and Home), the keys lead to:
  struct Step {
    std::vector<int> keys;
    // Always 16 columns, so a shorter title ends in extra blanks; these also show that nothing of
    // a longer title remains.
    std::string title;
  };
  const Step steps[] = {
      {{key::kPgDn}, " January, 2027  "},
      {{key::kPgUp}, " November, 2026 "},
      {{key::kCtrlPgUp}, " December, 2025 "},
      {{key::kCtrlPgDn}, " December, 2027 "},
      {{key::kPgDn, key::kPgUp, key::kPgUp}, " November, 2026 "},
      {{key::kCtrlPgUp, key::kPgDn}, " January, 2026  "},
      {{'x'}, " December, 2026 "},
  };
  for (const Step& step : steps) {
    // A new host for each step, so that no step starts from the month another one reached.
    DeskHost paging;
    // Goes by way of January and February 2027 to February 2028, so Home has to bring back both
    // the month and the year.
    paging.keys().key(key::kPgDn).key(key::kPgDn).key(key::kCtrlPgDn).key(key::kHome);
    for (int k : step.keys) paging.keys().key(k);
    paging.keys().key(key::kF8);
    paging.desk.CALENDAR();
    EXPECT_EQ(paging.lastShown(4, 31, 46), step.title) << step.title;
  }
}

TEST(Calendar, AMonthOfThirtyOneDaysFromSaturdayReachesTheSixthRow) {
  // A 1st on Saturday with 31 days is the longest layout: the 31st lands in cell 36, the last one
  // drawn.
  DeskHost host(testing::deskContext(), DateTime{2026, 8, 10, 9, 0, 0, 0});  // 1 Aug 2026: Sat.
  host.keys().key(key::kEsc);
  host.desk.CALENDAR();
  EXPECT_EQ(host.lastShown(8, 52, 55), "  1 ");
  // Row 18 is the sixth week; only its Sunday and Monday cells are in use.
  EXPECT_EQ(host.lastShown(18, 21, 31), bars({" 30 ", " 31 "}));
}

TEST(Calendar, TheTitleIsBlackOnMonochromeAndOnWhiteScreens) {
  for (int colour : {7, 15}) {
    Context c = testing::deskContext();
    // Set before the host is built from the context; 7 and 15 are the two colours for which
    // drawMonth gives up red.
    c.scrcolor = static_cast<float>(colour);
    DeskHost host(c);
    host.keys().key(key::kEsc);
    host.desk.CALENDAR();
    EXPECT_EQ(host.lastAttr(4, 32), attrOf(0, 7)) << colour;
  }
  DeskHost mono(testing::deskContext(true));
  mono.keys().key(key::kEsc);
  mono.desk.CALENDAR();
  EXPECT_EQ(mono.lastAttr(4, 32), attrOf(0, 7));
}

TEST(Calendar, PutsTheScreenBackCellForCell) {
  for (bool mono : {false, true}) {
    DeskHost host(testing::deskContext(mono));
    const Screen::Page before = host.page();
    // Pages before leaving, so the check covers a box that was redrawn, not just opened.
    host.keys().key(key::kPgDn).key(key::kCtrlPgUp).key(key::kF8);
    host.desk.CALENDAR();
    // An empty text means that no cell differs.
    EXPECT_EQ(differences(before, host.page()), "") << (mono ? "monochrome" : "colour");
  }
}

}  // namespace
}  // namespace korvu
