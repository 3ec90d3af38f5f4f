/*
 * Runs STATSLOT for several stations in one process, each with its own frame, so that their locks
 * on a shared message file compete as those of separate workstations would. The tests cover the
 * order in which slots are given out, the reuse of a freed one, the way back when none is left,
 * and the text made from a slot number.
 */
#include "frame/station_slot.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/message_file.h"
#include "testing/data_dir.h"

namespace korvu {
namespace {

using testing::contextFrom;

// One workstation: its own platform, context and frame (its own open
// description of the message file, as another process would have).
struct Station {
  Station(const std::filesystem::path& dir, bool network) : tp(dir), context(contextFrom(2)) {
    // Set before the frame is built on this context.
    context.netflag = network ? 1 : 0;
    frame = std::make_unique<Frame>(tp.platform, context, programTraits(38));
  }
  testing::TestPlatform tp;
  Context context;
  // Declared last, so it is destroyed first, while the platform and context it was built on still
  // exist.
  std::unique_ptr<Frame> frame;
};

TEST(StationSlot, SecondStationTakesTheNextSlotAndAFreedSlotIsTakenAgain) {
  testing::DataDir dir;
  auto first = std::make_unique<Station>(dir.path(), true);
  STATSLOT(*first->frame);
  EXPECT_EQ(first->frame->station, "000");
  Station second(dir.path(), true);
  STATSLOT(*second.frame);
  EXPECT_EQ(second.frame->station, "001");
  first.reset();  // its run ends: the message file closes, slot 0 is free
  Station third(dir.path(), true);
  STATSLOT(*third.frame);
  EXPECT_EQ(third.frame->station, "000");
}

TEST(StationSlot, WithoutANetworkEveryStationIsSlotZero) {
  testing::DataDir dir;
  Station a(dir.path(), false), b(dir.path(), false);
  STATSLOT(*a.frame);
  STATSLOT(*b.frame);
  EXPECT_EQ(a.frame->station, "000");
  EXPECT_EQ(b.frame->station, "000");
}

TEST(StationSlot, AllSlotsHeldShowsAMessageAndGoesBackInsteadOfWrapping) {
  testing::DataDir dir;
  RecordFile others(dir / mesrec::kFileName, mesrec::kRecordLength, OpenMode::Existing);
  // One extra open file holds all 1000 slot records, so the late station's search is refused at
  // each of them.
  for (int n = 0; n < kStationSlots; ++n) others.lock(mesrec::kStationBase + n);
  Station late(dir.path(), true);
  // The key is queued beforehand because STATSLOT waits for one before it goes back.
  late.tp.keys.key('x');
  try {
    STATSLOT(*late.frame);
    FAIL() << "no slot was free";
  } catch (const PassControl& p) {
    EXPECT_EQ(p.program, testing::stackName(2));
  }
  EXPECT_EQ(late.tp.row(25).substr(1, 50), fitField(kNoStationSlotText, 50));
}

TEST(StationSlot, StationTextIsTheLastThreeDigitsOfOneThousandPlusN) {
  EXPECT_EQ(stationText(0), "000");
  EXPECT_EQ(stationText(7), "007");
  EXPECT_EQ(stationText(42), "042");
  EXPECT_EQ(stationText(999), "999");
}

}  // namespace
}  // namespace korvu
