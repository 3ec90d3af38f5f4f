/*
 * Runs CLOCKLINE on a test platform whose clock is set by hand and reads the outcome back from the
 * screen cells, the returned flags and the DayWatch. The watch is built from the clock before the
 * first call, so a new day can only come from a later change of the clock. It also keeps its state
 * between calls, which the midnight case relies on.
 */
#include "frame/clock_line.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::TestPlatform;

std::array<std::string, Context::kLockTexts> lockTexts() {
  std::array<std::string, Context::kLockTexts> t{};
  // Each text carries its own index, so the cells on the screen show which entry was picked.
  for (int i = 0; i < Context::kLockTexts; ++i) t[i] = "<" + std::to_string(i) + ">";
  return t;
}

TEST(ClockLine, PlacesOfTheVariants) {
  struct Case {
    ClockLineVariant variant;
    bool border;  // a double vertical line at row 3 column 55
    int clockCol;
    int keyRow;
    int keyCol;
  };
  const Case cases[] = {
      {ClockLineVariant::Standard, false, 55, 25, 61},
      {ClockLineVariant::Standard, true, 56, 25, 62},
      {ClockLineVariant::SalesReports, false, 55, 24, 61},
      {ClockLineVariant::SalesReports, true, 56, 24, 62},
      {ClockLineVariant::ClassMenu, true, 57, 25, 61},
      {ClockLineVariant::CostsBoxes, false, 57, 25, 61},
  };
  for (const Case& c : cases) {
    TestPlatform tp({}, DateTime{1991, 1, 15, 13, 5, 9, 0});
    DayWatch watch(tp.clock.now());
    Screen& s = tp.platform.screen;
    // The border has to be on the screen before the call, because CLOCKLINE reads that cell to
    // choose its shift.
    if (c.border) {
      s.locate(3, 55);
      s.print("\xBA");
    }
    CLOCKLINE(tp.platform, 4, lockTexts(), watch, c.variant);
    const int v = static_cast<int>(c.variant);
    EXPECT_EQ(s.span(3, c.clockCol, c.clockCol + 11), " 1:05:09  pm") << "variant " << v;
    EXPECT_EQ(s.attrAt(3, c.clockCol), attrOf(0, 4)) << "variant " << v;
    // With no lock flag set the index is (0 + 16) / 16 = 1, so entry 0 is not the one shown.
    EXPECT_EQ(s.span(c.keyRow, c.keyCol, c.keyCol + 2), "<1>") << "variant " << v;
    EXPECT_EQ(s.attrAt(c.keyRow, c.keyCol), attrOf(15, 0)) << "variant " << v;
  }
}

TEST(ClockLine, ReturnsTheLockFlagsAndShowsTheirText) {
  TestPlatform tp({}, DateTime{1991, 1, 15, 0, 30, 0, 0});
  DayWatch watch(tp.clock.now());
  tp.platform.keyboard.setFlags(lockflag::kInsert | lockflag::kCaps);  // 192
  const std::uint8_t flags = CLOCKLINE(tp.platform, 7, lockTexts(), watch);
  EXPECT_EQ(flags, 192);
  // Insert and Caps give (192 + 16) / 16 = 13.
  EXPECT_EQ(tp.platform.screen.span(25, 61, 64), "<13>");
  EXPECT_EQ(tp.platform.screen.span(3, 55, 66), " 12:30:00 am");
}

TEST(ClockLine, RaisesTheNewDayOnceAndKeepsDrawing) {
  TestPlatform tp({}, DateTime{1991, 1, 15, 23, 59, 59, 0});
  DayWatch watch(tp.clock.now());
  CLOCKLINE(tp.platform, 7, lockTexts(), watch);
  EXPECT_FALSE(watch.newDayPending());
  tp.clock.set(DateTime{1991, 1, 16, 0, 0, 0, 0});
  CLOCKLINE(tp.platform, 7, lockTexts(), watch);
  EXPECT_TRUE(watch.newDayPending());
  EXPECT_EQ(tp.platform.screen.span(3, 55, 66), " 12:00:00 am");  // drawn, not skipped
  // Taking the flag lowers it, so the last call can show that a further look at the same date does
  // not raise it again.
  EXPECT_TRUE(watch.takeNewDay());
  tp.clock.advanceSeconds(2);
  CLOCKLINE(tp.platform, 7, lockTexts(), watch);
  EXPECT_FALSE(watch.newDayPending());
}

TEST(ClockLine, CostsBoxesDoNotTestTheDate) {
  TestPlatform tp({}, DateTime{1991, 1, 15, 23, 59, 59, 0});
  DayWatch watch(tp.clock.now());
  tp.clock.set(DateTime{1991, 1, 16, 0, 0, 1, 0});
  // The date has moved on, but this variant skips watch.notice, so the flag stays down while the
  // clock is still drawn.
  CLOCKLINE(tp.platform, 7, lockTexts(), watch, ClockLineVariant::CostsBoxes);
  EXPECT_FALSE(watch.newDayPending());
  EXPECT_EQ(tp.platform.screen.span(3, 57, 68), " 12:00:01 am");
}

}  // namespace
}  // namespace korvu
