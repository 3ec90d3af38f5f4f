// A balance-forward statement run with the Nth system call failing, for
// every N from the run's Enter to the menu it comes back to.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "billing/billing_test_support.h"
#include "billing/statement_runs.h"
#include "frame/fault_run_test_support.h"
#include "testing/keys_with_actions.h"

namespace korvu::testing {
namespace {

// Three customers owing money, each with two history lines, on a network
// (the run holds lock 100): laid out once, each run works on a copy.
struct StatementData {
  StatementData() {
    removeItemFiles(base.dir.path());
    for (const char* name : {"ALICE BROWN", "BOB GREEN", "CAROL WHITE"}) {
      const long account = base.addCustomer(name, "150");
      base.setHistory(
          account, openedHeader(),
          {{"01-02-1991", "INVOICE # 1", "100", "0"}, {"01-05-1991", "INVOICE # 2", "50", "0"}});
    }
  }
  BillingRunFixture base;
};

struct StatementRun {
  explicit StatementRun(const StatementData& data) {
    std::filesystem::copy(data.base.dir.path(), dir.path(),
                          std::filesystem::copy_options::recursive);
    // Down and Up come back to the balance-forward line: the fault is armed
    // as its Enter is awaited. The script then runs out at the menu, or at
    // the trap's key.
    tp.keys.key(key::kDown).key(key::kUp).key(key::kEnter);
    context.netflag = 1;
    context.stattext = "READY";
    context.outdev = "LPT1:";
  }
  TempDir dir;
  TestPlatform tp{dir.path()};
  KeysWithActions keys{tp.keys};
  Platform platform{keys,       tp.clock, tp.sound, tp.display, tp.chainer, tp.platform.devices,
                    dir.path(), tp.sys};
  Context context = contextFrom(1);
  RunOutcome go() {
    return runInProcess(platform, context, [](Platform& p, Context& c) { runBilling(p, c); });
  }
  std::string shown(int r) const { return screenRow(platform.screen, r); }

  // What the run writes: each customer's history file and the settings.
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> m;
    for (long account = 2; account <= 4; ++account) {
      m[historyFileName(account)] = fileBytes(dir / historyFileName(account));
    }
    m[kBillingCycleFile] = fileBytes(dir / kBillingCycleFile);
    return m;
  }
};

// For every N the Nth call of any kind fails with each error of the table.
// The run ends in the trap with its message, or (a lock another station
// seems to hold, waited for) completes; "Process completed." shows only
// when every file is as the clean run leaves it. No descriptor stays open,
// lock 100 is free while the trap waits and once the menu is back, every
// file holds whole records and each customer's start point is either as
// before or as the clean run writes it. The same run again with no fault
// then leaves every file as the clean run does: a customer billed by the
// failed run starts after the lines it printed, and is billed to the same
// point again.
TEST(StatementFaults, EveryFailingCallEndsInTheTrapAndTheRunAgainLandsWhole) {
  const StatementData data;
  std::map<std::string, std::string> before, clean;
  {
    StatementRun run(data);
    before = run.files();
    run.go();
    clean = run.files();
    ASSERT_NE(clean, before);
    ASSERT_EQ(run.shown(25).substr(1, 25), kProcessCompleted) << screenDump(run.platform.screen);
  }
  for (const FaultRow& f : kFaultRows) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      const std::size_t descriptors = openDescriptors();
      StatementRun run(data);
      std::string message;
      bool lockFree = false, seen = false;
      run.keys.at(1, [&] { run.tp.sys.failAt(n, f.errnum, kEveryCall); });
      run.tp.keys.whenUsedUp = [&] {
        if (seen) return;
        seen = true;
        message = run.shown(25).substr(1, 50);
        lockFree = otherStationCanLock(run.dir.path());
      };
      run.go();
      const bool fired = run.tp.sys.fired();
      run.tp.sys.disarm();
      EXPECT_EQ(openDescriptors(), descriptors);
      EXPECT_TRUE(seen);
      EXPECT_TRUE(lockFree);
      const auto after = run.files();
      for (const auto& [name, bytes] : after) {
        EXPECT_EQ(bytes.size() % (name == kBillingCycleFile ? ABCREC::kLength : CHSREC::kLength),
                  0u)
            << name;
        EXPECT_TRUE(bytes == before.at(name) || bytes == clean.at(name)) << name;
      }
      const bool completed = message.starts_with(kProcessCompleted);
      if (completed) {
        EXPECT_EQ(after, clean);
      }
      if (!fired) {
        EXPECT_TRUE(completed) << message;
        EXPECT_GT(n, 1);
        break;
      }
      const bool trapped = showsTrapFor(f.errnum, message);
      if (!trapped) {
        EXPECT_EQ(f.errnum, EACCES) << message;
        EXPECT_TRUE(completed) << message;
      }
      expectErrorLogFor(f.errnum, trapped, errorLogOf(run.dir.path()));

      StatementRun again(data);
      for (const auto& [name, bytes] : after) writeBytes(again.dir / name, bytes);
      again.go();
      EXPECT_EQ(again.shown(25).substr(1, 25), kProcessCompleted)
          << screenDump(again.platform.screen);
      EXPECT_EQ(again.files(), clean);
    }
  }
}

}  // namespace
}  // namespace korvu::testing
