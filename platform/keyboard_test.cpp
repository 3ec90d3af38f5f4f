#include "platform/keyboard.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(kb.waitFor(30, [&] { ++idles; }), std::nullopt) << "30 s pass across midnight";
  EXPECT_GT(idles, 0);
  EXPECT_EQ(kb.wait(), 'x');
  EXPECT_THROW(kb.wait(), InputEnded);
}

}  // namespace
}  // namespace korvu
