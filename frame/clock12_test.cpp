/*
 * Tests the clock against a clock, keyboard and sound that the test controls. Most cases build a
 * DayWatch from the test clock, let CLOCK12 run directly or as an idle function, and then look at
 * screen row 3, the recorded tones and the new-day flag. The later ones check how that flag ends a
 * main wait but not a pop-up's.
 */
#include "frame/clock12.h"

#include <gtest/gtest.h>

#include "frame/frame_fixture_test.h"
#include "platform/keys.h"

namespace korvu {
namespace {

using testing::TestPlatform;

TEST(Clock12, CellsOfTheClock) {
  struct Case {
    int h, m, s;
    const char* shown;  // row 3, columns 55 to 66
  };
  // The cases cover both sides of the 12-hour change, midnight and noon, and hours of one and two
  // digits, whose suffixes begin in different cells.
  const Case cases[] = {
      {13, 5, 9, " 1:05:09  pm"}, {0, 30, 0, " 12:30:00 am"},   {12, 0, 0, " 12:00:00 pm"},
      {10, 0, 0, " 10:00:00 am"}, {23, 59, 59, " 11:59:59 pm"}, {9, 7, 3, " 9:07:03  am"},
  };
  for (const Case& c : cases) {
    TestPlatform tp({}, DateTime{1991, 1, 15, c.h, c.m, c.s, 0});
    Context ctx;
    ctx.scrcolor = 5;
    // The watch starts on the clock's own date, so no new day is due and the tones must stay
    // empty.
    DayWatch watch(tp.clock.now());
    tp.platform.screen.locate(10, 20);
    tp.platform.screen.color(14, 1);
    CLOCK12(tp.platform, ctx, watch);
    const Screen& s = tp.platform.screen;
    EXPECT_EQ(s.span(3, 55, 66), c.shown) << c.h << ":" << c.m << ":" << c.s;
    EXPECT_EQ(s.attrAt(3, 55), attrOf(0, 5));
    EXPECT_EQ(s.attrAt(3, 66), attrOf(0, 5));
    // The caller's cursor and colour are put back.
    EXPECT_EQ(s.row(), 10);
    EXPECT_EQ(s.col(), 20);
    EXPECT_EQ(s.foreground(), 14);
    EXPECT_EQ(s.background(), 1);
    EXPECT_TRUE(tp.sound.tones.empty());
  }
}

TEST(Clock12, ANewDayIsRaisedOnceWithThreeBeeps) {
  TestPlatform tp({}, DateTime{1991, 1, 15, 23, 59, 58, 0});
  Context ctx;
  // The watch is created two seconds before midnight, so the first call still sees the old date.
  DayWatch watch(tp.clock.now());
  CLOCK12(tp.platform, ctx, watch);
  EXPECT_FALSE(watch.newDayPending());

  // No poll falls on 00:00:00: the change of date is noticed all the same.
  tp.clock.set(DateTime{1991, 1, 16, 0, 0, 3, 0});
  CLOCK12(tp.platform, ctx, watch);
  EXPECT_TRUE(watch.newDayPending());
  EXPECT_EQ(tp.sound.tones.size(), 3u);
  EXPECT_EQ(tp.platform.screen.span(3, 55, 66), " 12:00:03 am");

  tp.clock.advanceSeconds(1);
  CLOCK12(tp.platform, ctx, watch);
  EXPECT_EQ(tp.sound.tones.size(), 3u);  // once only
  // Taking the flag also clears it, hence the second call answers false.
  EXPECT_TRUE(watch.takeNewDay());
  EXPECT_FALSE(watch.takeNewDay());
}

TEST(Clock12, MainWaitReturnsAtANewDayAndPopUpWaitsGoOn) {
  TestPlatform tp({}, DateTime{1991, 1, 15, 23, 59, 59, 0});
  Context ctx;
  DayWatch watch(tp.clock.now());
  auto idle = [&] { CLOCK12(tp.platform, ctx, watch); };

  // A pop-up's wait runs the clock across midnight and still gets its key.
  tp.keys.pause(3).key('x');
  // The idle function moves the clock display past midnight, yet this wait returns the key and
  // leaves the flag raised.
  EXPECT_EQ(tp.platform.keyboard.wait(idle), 'x');
  EXPECT_TRUE(watch.newDayPending());

  // The main loop then starts the day before it reads the next key.
  tp.keys.key('y');
  // The flag is still pending from the pop-up, so the first call returns nothing although 'y' is
  // queued; the second call gets the key.
  EXPECT_EQ(waitKeyOrNewDay(tp.platform, watch, idle), std::nullopt);
  EXPECT_EQ(waitKeyOrNewDay(tp.platform, watch, idle), 'y');
}

// Here midnight passes inside waitKeyOrNewDay itself: its own idle calls raise the flag, and the
// loop finds it between two turns.
TEST(Clock12, MainWaitNoticesMidnightWhileWaiting) {
  TestPlatform tp({}, DateTime{1991, 1, 15, 23, 59, 59, 0});
  Context ctx;
  DayWatch watch(tp.clock.now());
  auto idle = [&] { CLOCK12(tp.platform, ctx, watch); };
  tp.keys.pause(5).key(key::kEnter);
  EXPECT_EQ(waitKeyOrNewDay(tp.platform, watch, idle), std::nullopt);
  EXPECT_EQ(tp.sound.tones.size(), 3u);
  // Enter was not lost to the day change; the next wait delivers it.
  EXPECT_EQ(waitKeyOrNewDay(tp.platform, watch, idle), key::kEnter);
}

TEST(Clock12, InstalledAsTheFrameIdleHook) {
  testing::FrameRun run;
  DayWatch watch(run.tp.clock.now());
  installHeaderClock(*run.frame, watch);
  ASSERT_TRUE(run.frame->idle);
  run.frame->idle();
  // One call of the hook is enough to draw the clock at the fixture's time, 14:03:00.
  EXPECT_EQ(run.screen().span(3, 55, 66), " 2:03:00  pm");
}

}  // namespace
}  // namespace korvu
