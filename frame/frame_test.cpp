/*
 * Checks how a Frame starts, locks, closes and refuses, by building one on a test platform over a
 * data directory. Each fixture test starts from a caller at depth 2 and changes the context before
 * the frame is built, since the constructor already acts on it. Lock tests open the message file a
 * second time, which plays another station: what the frame holds must be denied there. Scopes
 * matter throughout, because locks, handlers and idles are undone by their destructors.
 */
#include "frame/frame.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/frame_test_support.h"
#include "frame/message_file.h"
#include "frame/operators.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "testing/data_dir.h"

namespace korvu {
namespace {

using testing::contextFrom;

struct FrameFixture : ::testing::Test {
  // Declared before tp, which is built from its path.
  testing::DataDir dir;
  testing::TestPlatform tp{dir.path()};
  Context context = contextFrom(2);

  // True when another station could take lock record r now.
  bool freeForOthers(long r) {
    // A second opening of the same file, so a lock the frame holds conflicts with this one.
    RecordFile other(dir / mesrec::kFileName, mesrec::kRecordLength, OpenMode::Existing);
    try {
      other.lock(r);
    } catch (const RunError& e) {
      // Any other error would also return false and pass for a held lock, so the code is checked
      // too.
      EXPECT_EQ(e.code(), rterr::kPermissionDenied);
      return false;
    }
    // The probe gives the record back, or the next MessageLock on it would be refused.
    other.unlock(r);
    return true;
  }
};

TEST_F(FrameFixture, StartStoresTheNameOneLevelDeeperAndOpensTheMessageFile) {
  Frame f(tp.platform, context, programTraits(38));
  // The caller's names fill levels 0 to 2, so the new program lands at 3 and overwrites none of
  // them.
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
  // An early release clears held_, so the destructor does not unlock a second time at the end of
  // the scope.
  scale.release();
  EXPECT_TRUE(freeForOthers(mesrec::kScaleLock));
}

TEST_F(FrameFixture, WithoutANetworkNoLockIsTaken) {
  Frame f(tp.platform, context, programTraits(46));
  MessageLock update(f, mesrec::kUpdateLock);
  EXPECT_TRUE(freeForOthers(mesrec::kUpdateLock));
}

TEST_F(FrameFixture, ABoxIdleRunsWhileItsScopeLastsAndTheCallersComesBack) {
  Frame f(tp.platform, context, programTraits(46));
  std::string ran;
  f.idle = [&] { ran += "c"; };
  {
    ScopedIdle box(f, [&] { ran += "b"; });
    f.idle();
    {
      ScopedIdle inner(f, [&] { ran += "i"; });
      f.idle();
    }
    f.idle();
  }
  f.idle();
  // One letter per call: box, inner, box again once inner is gone, then the caller's.
  EXPECT_EQ(ran, "bibc");
}

TEST_F(FrameFixture, ClosingTheFilesReleasesLocksAndTheMessageFileOpensAgainWhenUsed) {
  context.netflag = 1;
  Frame f(tp.platform, context, programTraits(46));
  MessageLock update(f, mesrec::kUpdateLock);
  f.closeFiles();
  // The MessageLock is still in scope here: closing the file, not the lock's destructor, freed the
  // record. The destructor later tries to unlock through the reopened file and swallows whatever
  // that throws.
  EXPECT_TRUE(freeForOthers(mesrec::kUpdateLock));
  EXPECT_EQ(messageRecordText(f.messages(), 1).substr(0, 7), "SYS101:");
}

// Anyone who can run the programs can hand over a context of their own
// making: the operator is the one the operator file lists for the login.
TEST_F(FrameFixture, OperatorComesFromTheOperatorFileForTheLogin) {
  // Number, name and level all differ from the context's, so a value left over from the handover
  // would show.
  testing::listTestOperator(dir.path(), "20", "04", "MARY JONES");
  context.opernum = "01";
  context.opername = "ANYONE";
  context.operlevel = "99";
  Frame f(tp.platform, context, programTraits(46));
  EXPECT_EQ(context.opernum, "04");
  EXPECT_EQ(context.opername, "MARY JONES");
  EXPECT_EQ(context.operlevel, "20");
}

TEST_F(FrameFixture, LoginNotListedIsRefusedAndTheProgramEnds) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: no operator file at all
    const char* shown;
  };
  const Case cases[] = {
      {"another login listed", "somebody-else 01 99 Someone\r\n", "is not an operator here"},
      {"no operator file", nullptr, "No operator file KORVUOPR.DTA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::DataDir fresh;
    std::filesystem::remove(fresh / kOperatorFile);
    if (c.file) testing::writeBytes(fresh / kOperatorFile, c.file);
    testing::TestPlatform t{fresh.path()};
    // The refusal waits for a key before it ends the program, so the script must hold one.
    t.keys.key(key::kEnter);
    bool ran = false;
    // The refusal is thrown while runProgram builds the frame, before the body is called; its
    // EndRun{1} becomes exit code 1.
    const RunOutcome out = runInProcess(t.platform, contextFrom(2), [&](Platform& p, Context& cx) {
      runProgram(p, cx, programTraits(46), [&](Frame&) { ran = true; });
    });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(out.ended);
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_FALSE(out.passed);
    EXPECT_NE(t.row(25).find(c.shown), std::string::npos) << t.dump();
  }
}

// A handler that abandons the taking of a lock another station holds must
// not let the update run unlocked.
TEST_F(FrameFixture, AbandonedLockIsNotHeldAndAbandonsTheUpdateUnderIt) {
  context.netflag = 1;
  Frame f(tp.platform, context, programTraits(46));
  RecordFile other(dir / mesrec::kFileName, mesrec::kRecordLength, OpenMode::Existing);
  other.lock(mesrec::kUpdateLock);
  // Without this handler the denied lock would go on to ERRTRAP. It is declared after f so that it
  // is removed from f's handler list before f is destroyed.
  ScopedHandler giveUp(f, [](const RunError& e) {
    return e.code() == rterr::kPermissionDenied ? Resume::Next : Resume::Trap;
  });
  bool updated = false;
  {
    MessageLock update(f, mesrec::kUpdateLock);
    EXPECT_FALSE(update.held());
    // guard returns false without calling the statement, because the abandoned lock is still
    // counted in the frame.
    EXPECT_FALSE(f.guard([&] { updated = true; }));
    update.release();  // nothing to release
  }
  EXPECT_FALSE(updated);
  EXPECT_FALSE(f.messages().holds(mesrec::kUpdateLock));
  // Once the other station lets go, the next lock is taken and the update runs.
  other.unlock(mesrec::kUpdateLock);
  {
    // The first lock's destructor took the count back to 0, so guard runs statements again,
    // although giveUp is still installed.
    MessageLock update(f, mesrec::kUpdateLock);
    EXPECT_TRUE(update.held());
    EXPECT_TRUE(f.guard([&] { updated = true; }));
  }
  EXPECT_TRUE(updated);
  EXPECT_TRUE(freeForOthers(mesrec::kUpdateLock));
}

}  // namespace
}  // namespace korvu
