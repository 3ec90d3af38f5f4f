// A deposit batch posted with the Nth system call failing, for every N
// from the question's yes to the program's leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cash-journal/journal_fault_test_support.h"
#include "platform/keys.h"
#include "receipts/cash_receipts.h"
#include "records/chart.h"
#include "testing/data_dir.h"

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
struct DepositRun : JournalCopyRun {
  explicit DepositRun(const DepositData& data)
      : JournalCopyRun(data.dir.path(), DateTime{2026, 3, 7, 10, 0, 0, 0}, runCashReceipts, 50) {
    tp.keys.type("1110").key(kTab).type("501").key(kTab).type("1120").key(kTab).type("75.5");
    tp.keys.key(kTab).type("1000").key(kTab).type("1100").key(kTab).type("250").key(kTab);
    // The yes posts; the Esc answers the trap or leaves the program.
    tp.keys.key(kEnter).key('Y').key(kEsc);
  }
};

// For every N the Nth call of any kind fails with each error of the table,
// with what every journal's fault run must show (postWithFault). The files
// are either all as before, all as the clean posting leaves them, or, when
// the posting stopped after the journal transaction landed, exactly the
// files named on the stop's rows differ from the clean posting's (the
// journal is never among them then: it is written whole or not at all).
// The same batch posted again with no fault then adds what a clean
// posting adds.
TEST(DepositFaults, EveryFailingCallEndsInTheTrapAndThePostingAgainLandsWhole) {
  const DepositData data;
  MoneyFiles before, clean;
  {
    DepositRun run(data);
    before = readMoneyFiles(run.dir.path());
    run.post();
    clean = readMoneyFiles(run.dir.path());
    ASSERT_EQ(figureOf(clean, "journal: whole transactions"), 1) << run.tp.dump();
  }
  for (const FaultRow& f : kFaultRows) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(std::string(f.name) + " at call " + std::to_string(n));
      DepositRun run(data);
      const FaultedPosting r = postWithFault(run, f, n, clean);
      if (!r.firedInPosting) {
        EXPECT_GT(n, 1);
        if (!r.fired) break;
        continue;
      }
      const std::vector<std::string> named = namedNotWritten(r.stopped);
      if (named.empty()) {
        EXPECT_TRUE(r.after.bytes == before.bytes || r.after.bytes == clean.bytes) << r.stopped;
      } else {
        for (const auto& [name, length] : clean.lengths) {
          const bool isNamed = std::find(named.begin(), named.end(), name) != named.end();
          EXPECT_EQ(isNamed, bytesOf(r.after, name) != bytesOf(clean, name))
              << name << "|" << r.stopped;
        }
        if (std::find(named.begin(), named.end(), kJournalFile) != named.end()) {
          EXPECT_EQ(r.after.bytes, before.bytes) << r.stopped;
        }
      }

      DepositRun again(data);
      EXPECT_TRUE(again.postOn(r.after).starts_with(kTransactionComplete)) << again.tp.dump();
      const MoneyFiles retried = readMoneyFiles(again.dir.path());
      expectWholeRecords(retried);
      expectSameChange(r.after, retried, before, clean);
    }
  }
}

}  // namespace
}  // namespace korvu::testing
