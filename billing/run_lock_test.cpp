/*
 * Checks the lock on record 100 by opening the message file a second time, as another station
 * would, and trying the record from there. Two cases take and release the lock directly inside a
 * frame; the later ones drive the billing program with scripted keys and then look at the
 * printout, the screen or how the run ended. Each case builds its own fixture, and the network
 * flag must be set before the frame starts for the lock cases.
 */
#include "billing/run_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "billing/billing_test_support.h"
#include "frame/frame.h"
#include "frame/operators.h"
#include "frame/program_traits.h"
#include "frame/security.h"
#include "platform/run_error.h"

namespace korvu::testing {
namespace {

// Whether another station could take lock record 100 now.
bool otherStationCanLock(const std::filesystem::path& dir) {
  // A second handle in the same process: the probe relies on locks clashing between handles, not
  // only between processes.
  RecordFile other(dir / "KORVUMES.DTA", 50);
  try {
    other.lock(100);
  } catch (const RunError& e) {
    // Code 70 is the one refusal expected; any other code fails the test here, though the answer
    // is still false.
    EXPECT_EQ(e.code(), 70);
    return false;
  }
  // The probe gives the record back, or it would itself block the next taker.
  other.unlock(100);
  return true;
}

TEST(BillingRunLock, HeldFromTakeToReleaseOnANetworkWithTheNotice) {
  BillingRunFixture f;
  f.context.netflag = 1;
  runProgram(f.tp.platform, f.context, programTraits(30), [&](Frame& frame) {
    RunLock lock(frame);
    lock.take(true);
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(otherStationCanLock(f.dir.path()));
    // Offset 54 is column 55, and 20 is the length of the notice.
    EXPECT_EQ(f.row(8).substr(54, 20), kNetworkLockedText);
    lock.release();
    EXPECT_TRUE(otherStationCanLock(f.dir.path()));
    EXPECT_EQ(f.row(8).substr(54, 20), std::string(20, ' '));
  });
}

TEST(BillingRunLock, AStationWaitingForARunSaysSoUntilItIsFree) {
  BillingRunFixture f;
  f.context.netflag = 1;
  RecordFile other(f.data("KORVUMES.DTA"), 50);
  other.lock(100);
  // Written by the station thread and read by the test's own thread, hence atomic.
  std::atomic<bool> released{false};
  std::thread station([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    other.unlock(100);
    released = true;
  });
  runProgram(f.tp.platform, f.context, programTraits(30), [&](Frame& frame) {
    frame.idle = [&] {};
    RunLock lock(frame);
    lock.take(false);
    EXPECT_TRUE(released);
    lock.release();
  });
  // The thread holds references to `other` and `released`, so it must end before they go out of
  // scope.
  station.join();
  // The wait slept between its tries (the test clock moved on).
  const DateTime t = f.tp.clock.now();
  EXPECT_TRUE(t.day != 15 || t.hour != 14 || t.minute != 3 || t.second != 0);
}

TEST(BillingRunLock, TheMenuReleasesTheLockAfterARun) {
  BillingRunFixture f;
  f.context.netflag = 1;
  f.addCustomer("ALICE BROWN", "10");
  f.setHistory(2, openedHeader(), {{"01-02-1991", "INVOICE # 1", "10", "0"}});
  // Stop at the menu after the run: the script ends there.
  f.script().key(key::kEnter).pause(1);
  f.run();
  EXPECT_NE(lineWith(f.printed(), "ALICE BROWN"), "");
  EXPECT_EQ(f.row(8).substr(54, 20), std::string(20, ' '));
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

TEST(BillingMenu, IdleExitOnlyBelowTheLevelOfRecord95) {
  struct Case {
    const char* level;
    bool leaves;
  };
  // Record 95 is set to 50 below: 10 is under it, 50 shows that an equal level does not count as
  // below, and 99 is above.
  for (const Case c : {Case{"10", true}, Case{"50", false}, Case{"99", false}}) {
    BillingRunFixture f;
    {
      // The operator's level comes from the operator file's line of the login.
      const auto path = f.data(kOperatorFile);
      std::string file = fileBytes(path);
      const auto at = file.find(" 01 99 ");
      ASSERT_NE(at, std::string::npos) << file;
      // The match starts at the blank before "01", so the level is at offset 4; two characters
      // replace two and the file keeps its length.
      file.replace(at + 4, 2, c.level);
      writeBytes(path, file);
    }
    {
      RecordFile sec(f.data(kSecurityFileName), kSecurityRecordLength);
      sec.write(95, std::string("50"));
    }
    f.script().pause(31);
    const RunOutcome out = f.run();
    EXPECT_EQ(out.passed.has_value(), c.leaves) << c.level;
  }
}

}  // namespace
}  // namespace korvu::testing
