/*
 * Drives Keyboard from prepared key sources and a fake clock, so that waits pass in simulated time
 * and their lengths can be checked exactly. The tests cover the flags byte, time limits, the end
 * of input and how long each turn of a wait lasts.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keys.h"
#include "testing/scripted_keys.h"

namespace korvu {
namespace {

TEST(Keyboard, InsTogglesInsertAndShiftShowsForItsKeyOnly) {
  FakeClock clock;
  testing::ScriptedKeys keys(clock);
  keys.key(key::kIns).shifted(key::kHome).key('a').key(key::kIns);
  Keyboard kb(keys, clock);
  EXPECT_EQ(kb.wait(), key::kIns);
  EXPECT_TRUE(kb.insertOn());
  EXPECT_EQ(kb.wait(), key::kHome);
  EXPECT_EQ(kb.flags(), lockflag::kInsert | lockflag::kLeftShift);
  EXPECT_EQ(kb.wait(), 'a');
  // The flags go from 0x82 to 0x80: each key read sets the Shift mark anew, while Insert stays
  // until the next Ins.
  EXPECT_EQ(kb.flags(), lockflag::kInsert);
  EXPECT_EQ(kb.wait(), key::kIns);
  EXPECT_FALSE(kb.insertOn());
}

TEST(Keyboard, WaitForTimesOutOnTheClockAndEndsWhenTheScriptDoes) {
  FakeClock clock(DateTime{1991, 1, 15, 23, 59, 50, 0});
  testing::ScriptedKeys keys(clock);
  keys.pause(40).key('x');
  Keyboard kb(keys, clock);
  int idles = 0;
  // The wait ends at 00:00:20, where the elapsed time comes out as 20 - 86390 = -86370 and becomes
  // 30 once a day's 86400 seconds are added.
  EXPECT_EQ(kb.waitFor(30, [&] { ++idles; }), std::nullopt) << "30 s pass across midnight";
  EXPECT_GT(idles, 0);
  EXPECT_EQ(kb.wait(), 'x');
  EXPECT_THROW(kb.wait(), InputEnded);
}

// A source that can wait (the terminal) is asked to wait until the clock's
// next second, so an idle wait turns, and draws its clock, once a second.
TEST(Keyboard, WaitTurnsOncePerSecondOnASourceThatCanWait) {
  class WaitingSource : public KeySource {
   public:
    explicit WaitingSource(FakeClock& clock) : clock_(clock) {}
    std::optional<int> poll() override {
      if (clock_.now().second >= 3 && !given_) {
        given_ = true;
        return 'k';
      }
      return std::nullopt;
    }
    bool waitForInput(std::chrono::milliseconds timeout) override {
      waits.push_back(static_cast<int>(timeout.count()));
      clock_.advanceMs(timeout.count());
      return true;
    }
    std::vector<int> waits;

   private:
    FakeClock& clock_;
    bool given_ = false;
  };
  FakeClock clock(DateTime{1991, 1, 15, 12, 0, 0, 250});
  WaitingSource keys(clock);
  Keyboard kb(keys, clock);
  int idles = 0;
  EXPECT_EQ(kb.wait([&] { ++idles; }), 'k');
  // From 12:00:00.250 the next second is 750 ms away, then two full seconds reach 12:00:03, when
  // the key is ready.
  EXPECT_EQ(keys.waits, (std::vector<int>{750, 1000, 1000}));
  EXPECT_EQ(idles, 3);
  keys.waits.clear();
  EXPECT_EQ(kb.waitFor(0.4), std::nullopt);
  // The 400 ms left are less than the 1000 to the next second, so they set the turn.
  EXPECT_EQ(keys.waits, (std::vector<int>{400}));
}

}  // namespace
}  // namespace korvu
