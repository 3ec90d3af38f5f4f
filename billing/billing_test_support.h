// Shared by the billing tests: a fresh data directory with customers and
// history lines written by hand, the program run in-process with scripted
// keys, and readers of its screen and printed output.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/billing.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/billing_cycle.h"
#include "records/customer.h"
#include "records/customer_history.h"
#include "records/receipt.h"
#include "testing/data_dir.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

struct HistoryLine {
  std::string date, detail, charges, payments;
};

struct BillingRunFixture {
  DataDir dir;
  // Built from dir.path(), so `dir` must stay declared above it: members are initialised in
  // declaration order.
  TestPlatform tp{dir.path()};
  Context context = [] {
    Context c = contextFrom(1);
    c.stattext = "READY";
    c.outdev = "LPT1:";
    return c;
  }();

  // Record 1 of the billing cycle file exists from the start, so cycle() can read it even before
  // run().
  BillingRunFixture() {
    const ABCREC a = freshBillingCycle();
    RecordFile(data(kBillingCycleFile), ABCREC::kLength).write(1, a.encode());
  }

  ScriptedKeys& script() { return tp.keys; }
  RunOutcome run() { return runInProcess(tp.platform, context, runBilling); }
  std::filesystem::path data(const std::string& name) const { return dir.path() / name; }

  // Account `n` (the file filled up to it), owing `balance`.
  long addCustomer(const std::string& name, const std::string& balance) {
    RecordFile f(data(kCustomerFile), CUSREC::kLength);
    CUSREC c;
    c.name = name;
    c.street = "1 MAIN ST";
    c.city = "SPRINGFIELD";
    c.totalBalance = balance;
    // Records count from 1, so the first customer of an empty file becomes account 1.
    const long n = f.count() + 1;
    f.write(n, c.encode());
    return n;
  }
  // The history file of `account`: record 1 `header`, then the lines with
  // their running balances.
  void setHistory(long account, const CHSREC& header, const std::vector<HistoryLine>& lines) {
    RecordFile f = openHistory(dir.path(), account);
    // Drops the lines of an earlier call; otherwise the count() + 1 below would append after them.
    f.truncate(0);
    f.write(1, header.encode());
    double balance = basicVal(header.balance);
    for (const HistoryLine& l : lines) {
      CHSREC h;
      h.date = l.date;
      h.detail = l.detail;
      h.charges = l.charges;
      h.payments = l.payments;
      balance += basicVal(l.charges) - basicVal(l.payments);
      // std::to_string gives six decimals, cut here to nine characters. A header balance of "100"
      // and a charge of "25.50" give 125.500000, stored as "125.50000"; 123456.78 still keeps both
      // decimals.
      h.balance = std::to_string(balance).substr(0, 9);
      f.write(f.count() + 1, h.encode());
    }
  }
  CHSREC history(long account, long record) const {
    RecordFile f = openHistory(dir.path(), account);
    return CHSREC::decode(f.read(record));
  }
  ABCREC cycle() const {
    return ABCREC::decode(RecordFile(data(kBillingCycleFile), ABCREC::kLength).read(1));
  }
  std::vector<std::string> printed() const { return printedLines(printerOutput(dir.path(), 1)); }
  std::string row(int r) const { return tp.row(r); }
  std::string dump() const { return tp.dump(); }

  // An empty amount counts as zero because std::stod throws on text without a number, which blanks
  // alone would also do.
  static double basicVal(const std::string& t) { return t.empty() ? 0 : std::stod(t); }
};

inline CHSREC openedHeader() {
  return newAccountHeader("01-01-1990");
}

// The first matching line wins. Without a match the result is empty, so a test can check for
// absence with empty().
inline std::string lineWith(const std::vector<std::string>& lines, const std::string& needle) {
  for (const std::string& l : lines) {
    if (l.find(needle) != std::string::npos) return l;
  }
  return {};
}
// Counts lines, not occurrences: a line that has the needle twice adds one.
inline int countWith(const std::vector<std::string>& lines, const std::string& needle) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(needle) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace korvu::testing
