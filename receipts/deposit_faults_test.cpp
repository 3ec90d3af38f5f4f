// A deposit batch posted with the Nth system call failing, for every N
// from the question's yes to the program's leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cash-journal/journal_messages.h"
#include "cash-journal/journal_screen.h"
#include "cash-journal/money_files_test_support.h"
#include "frame/fault_run_test_support.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "receipts/cash_receipts.h"
#include "records/chart.h"
#include "testing/data_dir.h"
#include "testing/keys_with_actions.h"

namespace korvu::testing {
namespace {

using namespace key;

// A data directory laid out once, with the chart's checking accounts:
// each run works on a copy of it.
struct DepositData {
  DepositData() {
    // The item and stock-key files are laid out large, and the journal
    // never opens them: left out, the copies are small.
    removeItemFiles(dir.path());
    RecordFile chart(dir / kChartFile, COAREC::kLength);
    for (const auto& [account, name] : {std::pair<long, const char*>{1100, "FIRST NATIONAL"},
                                        {1110, "MERCHANTS BANK"},
                                        {1120, "PAYROLL"}}) {
      chart.write(*chartRecordOf(account), COAREC{name}.encode());
    }
  }
  DataDir dir;
};

// Two transfers: a check from one checking account into another (both
// registers and balances, the last check number), and cash into a third
// (the cash register's day). Every file a deposit writes is written.
struct DepositRun {
  explicit DepositRun(const DepositData& data) {
    std::filesystem::copy(data.dir.path(), dir.path(), std::filesystem::copy_options::recursive);
    tp.keys.type("1110").key(kTab).type("501").key(kTab).type("1120").key(kTab).type("75.5");
    tp.keys.key(kTab).type("1000").key(kTab).type("1100").key(kTab).type("250").key(kTab);
    // The yes posts; the Esc answers the trap or leaves the program.
    tp.keys.key(kEnter).key('Y').key(kEsc);
    context.netflag = 1;
    context.stattext = "READY";
  }
  TempDir dir;
  TestPlatform tp{dir.path(), DateTime{2026, 3, 7, 10, 0, 0, 0}};
  KeysWithActions keys{tp.keys};
  Platform platform{keys,       tp.clock, tp.sound, tp.display, tp.chainer, tp.platform.devices,
                    dir.path(), tp.sys};
  Context context = contextFrom(1);
  RunOutcome post() { return runInProcess(platform, context, runCashReceipts); }
  std::string shown(int r) const { return screenRow(platform.screen, r); }
  long journalCount() const { return RecordFile(dir / kJournalFile, GLAREC::kLength).count(); }
};

// The files named on the stopped posting's line.
std::vector<std::string> namedNotWritten(const std::string& stoppedText) {
  const std::string lead = journal_messages::kStoppedText;
  const auto at = stoppedText.find(lead);
  if (at == std::string::npos) return {};
  std::istringstream in(stoppedText.substr(at + lead.size()));
  std::vector<std::string> names;
  for (std::string n; in >> n;) names.push_back(n);
  return names;
}

std::string bytesOf(const MoneyFiles& m, const std::string& name) {
  const auto it = m.bytes.find(name);
  return it == m.bytes.end() ? "" : it->second;
}

// For every N the Nth call of any kind fails with each error of the table.
// The run ends in the trap with its message (or, for a lock another
// station seems to hold, waits and posts), never with "Transaction
// complete." after a failure; no descriptor stays open and lock 100 is
// free while the trap waits. The files hold whole records and are either
// all as before, all as the clean posting leaves them, or, when the
// posting stopped after the journal transaction landed, exactly the files
// named on row 24 differ from the clean posting's (the journal is never
// among them then: it is written whole or not at all). The same batch
// posted again with no fault then adds what a clean posting adds.
TEST(DepositFaults, EveryFailingCallEndsInTheTrapAndThePostingAgainLandsWhole) {
  const DepositData data;
  MoneyFiles before, clean;
  {
    DepositRun run(data);
    before = readMoneyFiles(run.dir.path());
    run.post();
    ASSERT_EQ(run.journalCount(), 6) << run.tp.dump();
    clean = readMoneyFiles(run.dir.path());
  }
  const std::string complete = "SYS142:Transaction complete.";
  for (const FaultRow& f : kFaultRows) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      const std::size_t descriptors = openDescriptors();
      DepositRun run(data);
      std::string message, stopped;
      bool lockFree = false, firedInPosting = false;
      run.keys.at(2, [&] { run.tp.sys.failAt(n, f.errnum, kEveryCall); });
      run.keys.at(1, [&] {
        message = run.shown(25).substr(1, 50);
        // The stop's text and the names it runs on to, from row 22 down.
        for (int r = 22; r <= journal_screen::kStoppedRow; ++r) stopped += run.shown(r);
        lockFree = otherStationCanLock(run.dir.path());
        firedInPosting = run.tp.sys.fired();
      });
      run.post();
      const bool fired = run.tp.sys.fired();
      run.tp.sys.disarm();
      EXPECT_EQ(openDescriptors(), descriptors);
      EXPECT_TRUE(lockFree);
      const MoneyFiles after = readMoneyFiles(run.dir.path());
      expectWholeRecords(after);
      // An error never leaves part of a transaction in the journal (a hard
      // kill can, as README says).
      EXPECT_EQ(figureOf(after, "journal: transactions cut short"), 0);
      const bool posted = message.starts_with(complete);
      if (!firedInPosting) {
        // Past the posting's calls (leaving the program): it landed.
        EXPECT_TRUE(posted) << message;
        EXPECT_EQ(after.bytes, clean.bytes);
        EXPECT_GT(n, 1);
        if (!fired) break;
        continue;
      }
      const bool trapped = showsTrapFor(f.errnum, message);
      if (!trapped) {
        // A lock call answered as held by another station: waited for, then
        // posted (or, after the posting, a release that failed).
        EXPECT_EQ(f.errnum, EACCES) << message;
        EXPECT_TRUE(posted) << message;
        EXPECT_EQ(after.bytes, clean.bytes);
      }
      expectErrorLogFor(f.errnum, trapped, errorLogOf(run.dir.path()));
      const std::vector<std::string> named = namedNotWritten(stopped);
      if (named.empty()) {
        EXPECT_TRUE(after.bytes == before.bytes || after.bytes == clean.bytes) << stopped;
      } else {
        for (const auto& [name, length] : clean.lengths) {
          const bool isNamed = std::find(named.begin(), named.end(), name) != named.end();
          EXPECT_EQ(isNamed, bytesOf(after, name) != bytesOf(clean, name))
              << name << "|" << stopped;
        }
        if (std::find(named.begin(), named.end(), kJournalFile) != named.end()) {
          EXPECT_EQ(after.bytes, before.bytes) << stopped;
        }
      }

      DepositRun again(data);
      for (const auto& [name, bytes] : after.bytes) {
        if (!bytes.empty()) writeBytes(again.dir / name, bytes);
      }
      std::string shownAgain;
      again.keys.at(1, [&] { shownAgain = again.shown(25).substr(1, 50); });
      again.post();
      EXPECT_TRUE(shownAgain.starts_with(complete)) << again.tp.dump();
      const MoneyFiles retried = readMoneyFiles(again.dir.path());
      expectWholeRecords(retried);
      expectSameChange(after, retried, before, clean);
    }
  }
}

}  // namespace
}  // namespace korvu::testing
