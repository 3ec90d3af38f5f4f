#include "frame/frame.h"

#include <gtest/gtest.h>

#include "frame/frame_test_support.h"
#include "frame/message_file.h"
#include "testing/data_dir.h"

namespace korvu {
namespace {

using testing::contextFrom;

struct FrameFixture : ::testing::Test {
  testing::DataDir dir;
  testing::TestPlatform tp{dir.path()};
  Context context = contextFrom(2);

  // True when another station could take lock record r now.
  bool freeForOthers(long r) {
    RecordFile other(dir / mesrec::kFileName, mesrec::kRecordLength, OpenMode::Existing);
    try {
      other.lock(r);
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), rterr::kPermissionDenied);
      return false;
    }
    other.unlock(r);
    return true;
  }
};

TEST_F(FrameFixture, StartStoresTheNameOneLevelDeeperAndOpensTheMessageFile) {
  Frame f(tp.platform, context, programTraits(38));
  EXPECT_EQ(context.depth(), 3);
  EXPECT_EQ(context.prgstack[3], "KORVU038");
  EXPECT_TRUE(f.messages().isOpen());
  EXPECT_EQ(f.station, "000");
}

TEST_F(FrameFixture, MessageLockIsHeldForItsScopeOnANetworkOnly) {
  context.netflag = 1;
  Frame f(tp.platform, context, programTraits(46));
  {
    MessageLock update(f, mesrec::kUpdateLock);
    EXPECT_FALSE(freeForOthers(mesrec::kUpdateLock));
    {
      // An index operation inside the update takes 102 as well.
      MessageLock index(f, mesrec::kIndexLock);
      EXPECT_FALSE(freeForOthers(mesrec::kIndexLock));
    }
    EXPECT_TRUE(freeForOthers(mesrec::kIndexLock));
    EXPECT_FALSE(freeForOthers(mesrec::kUpdateLock));
  }
  EXPECT_TRUE(freeForOthers(mesrec::kUpdateLock));

  MessageLock scale(f, mesrec::kScaleLock);
  scale.release();
  EXPECT_TRUE(freeForOthers(mesrec::kScaleLock));
}

TEST_F(FrameFixture, WithoutANetworkNoLockIsTaken) {
  Frame f(tp.platform, context, programTraits(46));
  MessageLock update(f, mesrec::kUpdateLock);
  EXPECT_TRUE(freeForOthers(mesrec::kUpdateLock));
}

TEST_F(FrameFixture, ClosingTheFilesReleasesLocksAndTheMessageFileOpensAgainWhenUsed) {
  context.netflag = 1;
  Frame f(tp.platform, context, programTraits(46));
  MessageLock update(f, mesrec::kUpdateLock);
  f.closeFiles();
  EXPECT_TRUE(freeForOthers(mesrec::kUpdateLock));
  EXPECT_EQ(messageRecordText(f.messages(), 1).substr(0, 7), "SYS101:");
}

}  // namespace
}  // namespace korvu
