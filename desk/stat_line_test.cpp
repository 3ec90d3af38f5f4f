/*
 * Drives STATLINE on a test platform whose clock is set by hand and reads back cells and
 * attributes of the screen. The DayWatch starts from the clock's first time, so a later call can
 * show whether the date moved. Keyboard flags are set before a call, since STATLINE reads them
 * once on entry.
 */
#include "desk/stat_line.h"

#include <gtest/gtest.h>

#include "frame/context.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

// Gives each entry its own index as text, so a test can read from the screen which index STATLINE
// chose.
std::array<std::string, Context::kLockTexts> lockTexts() {
  std::array<std::string, Context::kLockTexts> t{};
  for (int i = 0; i < Context::kLockTexts; ++i)
    t[static_cast<std::size_t>(i)] = "STATE" + std::to_string(i);
  return t;
}

// Issue 17: the status update rewrote only the minutes and seconds, so the
// hour stood still across 12:59:59 -> 13:00:00 (" 12:59:59" then " 12:00:00"
// with the digits shifted). The whole clock is drawn now.
TEST(StatusLine, DrawsTheWholeClockAcrossTheHour) {
  testing::TestPlatform tp({}, DateTime{2026, 12, 27, 12, 59, 59, 0});
  DayWatch watch(tp.clock.now());
  Screen& s = tp.platform.screen;
  STATLINE(tp.platform, 3, StatusPlaces{}, lockTexts(), false, watch);
  EXPECT_EQ(s.span(3, 55, 66), " 12:59:59 pm");
  tp.clock.advanceSeconds(1);
  STATLINE(tp.platform, 3, StatusPlaces{}, lockTexts(), false, watch);
  EXPECT_EQ(s.span(3, 55, 66), " 1:00:00  pm");
  // The colour passed is the clock's background, with foreground 0 on it.
  EXPECT_EQ(s.attrAt(3, 55), attrOf(0, 3));
}

TEST(StatusLine, KeyStateAndPlacesOfZeroShowNothing) {
  testing::TestPlatform tp({}, DateTime{2026, 12, 27, 9, 5, 7, 0});
  DayWatch watch(tp.clock.now());
  Screen& s = tp.platform.screen;
  tp.platform.keyboard.setFlags(lockflag::kCaps | lockflag::kInsert);
  const std::uint8_t flags =
      STATLINE(tp.platform, 3, StatusPlaces{3, 55, 24, 60}, lockTexts(), false, watch);
  EXPECT_EQ(flags, lockflag::kCaps | lockflag::kInsert);
  EXPECT_EQ(s.span(24, 60, 66), "STATE13");  // (0xC0 + 16) \ 16
  EXPECT_EQ(s.attrAt(24, 60), attrOf(15, 0));

  testing::TestPlatform none({}, DateTime{2026, 12, 27, 9, 5, 7, 0});
  const Screen::Page before = none.platform.screen.page(0);
  // Each place has one coordinate of 0, the row for the clock and the column for the text, and
  // that is enough to leave page 0 unchanged.
  STATLINE(none.platform, 3, StatusPlaces{0, 55, 25, 0}, lockTexts(), false, watch);
  EXPECT_EQ(none.platform.screen.page(0), before);
}

TEST(StatusLine, TheCalculatorsNumCapFollowsNumLock) {
  testing::TestPlatform tp({}, DateTime{2026, 12, 27, 9, 5, 7, 0});
  DayWatch watch(tp.clock.now());
  Screen& s = tp.platform.screen;
  tp.platform.keyboard.setFlags(lockflag::kNum);
  STATLINE(tp.platform, 3, StatusPlaces{}, lockTexts(), true, watch);
  EXPECT_EQ(s.span(9, 27, 29), "NUM");
  EXPECT_EQ(s.attrAt(9, 27), attrOf(3, 0));
  tp.platform.keyboard.setFlags(0);
  STATLINE(tp.platform, 3, StatusPlaces{}, lockTexts(), true, watch);
  // With Num off the cap is printed as 0 on 7, whatever colour was passed.
  EXPECT_EQ(s.attrAt(9, 27), attrOf(0, 7));
}

TEST(StatusLine, NoticesAChangeOfDateOnce) {
  testing::TestPlatform tp({}, DateTime{2026, 12, 27, 23, 59, 58, 0});
  DayWatch watch(tp.clock.now());
  STATLINE(tp.platform, 3, StatusPlaces{}, lockTexts(), false, watch);
  EXPECT_FALSE(watch.newDayPending());
  tp.clock.advanceSeconds(5);  // past midnight, never polled at 00:00:00
  STATLINE(tp.platform, 3, StatusPlaces{}, lockTexts(), false, watch);
  // takeNewDay clears the flag, so the next call on the same date leaves nothing pending.
  EXPECT_TRUE(watch.takeNewDay());
  STATLINE(tp.platform, 3, StatusPlaces{}, lockTexts(), false, watch);
  EXPECT_FALSE(watch.newDayPending());
  EXPECT_EQ(tp.platform.screen.span(3, 55, 66), " 12:00:03 am");
}

}  // namespace
}  // namespace korvu
