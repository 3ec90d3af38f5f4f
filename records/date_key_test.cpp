/*
 * Checks the date key in both directions against worked values, then walks the calendar from 1940
 * to the last date that fits 16 bits, asking that keys rise, skip 0 and turn back into the same
 * text. Damaged keys, overflow and clock times are tested apart.
 */
#include "records/date_key.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/run_error.h"

namespace korvu {
namespace {

struct DateCase {
  std::string_view text;
  int key;
};

using std::string_view_literals::operator""sv;

TEST(DateKey, KnownDates) {
  for (const DateCase c : {
           // 01-01-1940 gives -80 x 400 + 0 x 31 + 1 = -31999, the lowest key of a valid date.
           // AB-CD-1995 has month 0 and day 0, so it gives -25 x 400 - 31 = -10031.
           DateCase{"01-01-1940", -31999}, DateCase{"12-31-1939", 0},  // before 1940
           DateCase{"12-31-2019", -28}, DateCase{"01-01-2020", 1}, DateCase{"03-15-1995", -9923},
           DateCase{"12-26-2101", 32767}, DateCase{"", 0}, DateCase{"          ", 0},
           DateCase{"\0\0\0\0\0\0\0\0\0\0"sv, 0},  // an unwritten field
           DateCase{"03-15-0000", 0},              // not a date: year 0
           DateCase{"AB-CD-1995", -10031},         // pieces without numbers read as 0
           DateCase{"03-15-95", -9923},            // two-digit year: 1995
           DateCase{"03-15-95  ", -9923},          // the same in a 10-character field
           DateCase{"01-02-05", -5998},            // 2005
           DateCase{"01-02-80", -15998},           // 1980
       }) {
    EXPECT_EQ(DATESERIAL(c.text), c.key) << "'" << c.text << "'";
  }
}

TEST(DateKey, DecodesKeys) {
  // For -9923, adding 32000 gives 22077, which is 55 x 400 + 77; 76 is 2 x 31 + 14, so month 3,
  // day 15, year 55 - 80 + 2020 = 1995.
  for (const DateCase c :
       {DateCase{"01-01-1940", -31999}, DateCase{"12-31-2019", -28}, DateCase{"01-01-2020", 1},
        DateCase{"03-15-1995", -9923}, DateCase{"12-26-2101", 32767}, DateCase{"          ", 0}}) {
    EXPECT_EQ(SERIALDATE(static_cast<std::int16_t>(c.key)), c.text) << c.key;
  }
}

TEST(DateKey, EveryDayFrom1940To2101RoundTripsInOrder) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Below the first key, -31999, so the first comparison passes.
  int previous = -32768;
  int days = 0;
  for (int y = 1940; y <= 2101; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
      const int last = kDays[m - 1] + (m == 2 && leap ? 1 : 0);
      for (int d = 1; d <= last; ++d) {
        if (y == 2101 && m == 12 && d > 26) break;
        char text[40];
        std::snprintf(text, sizeof text, "%02d-%02d-%04d", m, d, y);
        const int key = DATESERIAL(text);
        ASSERT_GT(key, previous) << text;
        ASSERT_NE(key, 0) << text;
        ASSERT_EQ(SERIALDATE(static_cast<std::int16_t>(key)), text);
        previous = key;
        ++days;
      }
    }
  }
  // Guards against loops that skip days: 162 years hold over 59,000.
  EXPECT_GT(days, 59000);
}

TEST(DateKey, DateAfterTheRangeOverflows) {
  try {
    // 81 x 400 + 11 x 31 + 27 = 32768, one more than 16 bits hold.
    DATESERIAL("12-27-2101");
    FAIL() << "no overflow";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), 6);
  }
}

TEST(DateKey, DamagedKeysStillGiveADateShapedText) {
  // Key 400 leaves a remainder of -1 after the subtraction, which floor division turns into month
  // 0, day 31: 00-31-2021.
  for (const int key : {-32768, 400, 32000}) {
    const std::string text = SERIALDATE(static_cast<std::int16_t>(key));
    EXPECT_EQ(text.size(), 10u) << key;
    EXPECT_EQ(text[2], '-') << key;
    EXPECT_EQ(text[5], '-') << key;
  }
}

TEST(DateKey, MinutesSinceMidnight) {
  struct Case {
    const char* text;
    int minutes;
  };
  // Seconds are ignored: 12:05:59 is 12 x 60 + 5 = 725.
  for (const Case c : {Case{"12:05:59", 725}, Case{"00:00:00", 0}, Case{"23:59", 1439},
                       Case{"07:30", 450}, Case{"", 0}}) {
    EXPECT_EQ(TIMETOMIN(c.text), c.minutes) << c.text;
  }
}

}  // namespace
}  // namespace korvu
