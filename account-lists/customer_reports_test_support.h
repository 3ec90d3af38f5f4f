// Shared by the Customer Reports tests: a fresh data directory with
// customers, receipts, item lines, items and history files written by
// hand, the program run in-process with scripted keys, and readers of its
// screen and printed output.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/customer_reports.h"
#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "frame/program_traits.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/customer.h"
#include "records/customer_history.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/receipt.h"
#include "testing/data_dir.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

struct CustomerRun {
  CustomerRun() : tp(dir.path(), DateTime{1992, 3, 5, 10, 0, 0, 0}) {}

  DataDir dir;
  TestPlatform tp;
  Context context = [] {
    Context c = contextFrom(1);
    c.stattext = "READY";
    c.outdev = "LPT1:";
    return c;
  }();

  ScriptedKeys& keys() { return tp.keys; }
  RunOutcome run() { return runInProcess(tp.platform, context, runCustomerReports); }
  // Runs `body` with a frame of the program, as the program's run would.
  RunOutcome withFrame(const std::function<void(Frame&)>& body) {
    return runInProcess(tp.platform, context, [&](Platform& p, Context& c) {
      runProgram(p, c, programTraits(37), body);
    });
  }
  std::filesystem::path data(const std::string& name) const { return dir.path() / name; }

  // A customer at the next account number (record 1 is the cash sale).
  long addCustomer(const CUSREC& c) {
    RecordFile f(data(kCustomerFile), CUSREC::kLength);
    const long n = f.count() + 1;
    f.write(n, c.encode());
    return n;
  }
  static CUSREC customer(const std::string& name, const std::string& balance = "0") {
    CUSREC c;
    c.name = name;
    c.street = "12 OAK ST";
    c.city = "SPRINGFIELD, IL 62701";
    c.telephone = "(217) 555-0100";
    c.firstActivity = "01-10-1991";
    c.lastActivity = "02-20-1992";
    c.lastInvoice = "7";
    c.lastInvoiceAmount = "42.5";
    c.totalVolume = "1200";
    c.totalBalance = balance;
    c.creditLimit = "500";
    return c;
  }
  void setItem(long n, const std::string& cls, const std::string& description) {
    std::vector<std::uint8_t> rec(INVREC::kLength, ' ');
    put(rec, 0, cls);
    put(rec, 3, description);
    RecordFile(data(kInventoryFile), INVREC::kLength).write(n, rec);
  }
  // A receipt of `account` with item lines for `items` at `amount` each;
  // returns its number.
  long addReceipt(long account, const std::vector<long>& items, double amount,
                  const std::string& soldTo = "SAME", double paid = 0) {
    RecordFile lines(data(kItemLineFile), ITMREC::kLength);
    RecordFile receipts(data(kReceiptFile), RCPTREC::kLength);
    RCPTREC r;
    r.customer = static_cast<float>(account);
    r.soldTo = soldTo;
    r.firstLine = static_cast<float>(lines.count() + 1);
    for (long item : items) {
      ITMREC l;
      char text[8];
      std::snprintf(text, sizeof text, "%05ld", item);
      l.lineText = std::string(text) + std::string(1, kColumnSeparator) + "ITEM LINE";
      l.extendedAmount = std::to_string(amount).substr(0, 6);
      lines.write(lines.count() + 1, l.encode());
    }
    r.lastLine = static_cast<float>(lines.count());
    r.subTotal = amount * static_cast<double>(items.size());
    r.total = r.subTotal;
    r.received = paid;
    r.balanceDue = r.total - paid;
    r.date = 920115;
    const long n = receipts.count() + 1;
    receipts.write(n, r.encode());
    return n;
  }
  // The customer's history: its header and one invoice line per receipt.
  void setHistory(long account, const std::vector<long>& receipts) {
    RecordFile f = openHistory(dir.path(), account);
    f.truncate(0);
    f.write(1, newAccountHeader("01-01-1991").encode());
    for (long r : receipts) {
      CHSREC h;
      h.date = "01-15-1992";
      h.detail = std::string(history::kInvoice) + std::to_string(r);
      h.charges = "10";
      h.payments = "0";
      h.balance = "10";
      f.write(f.count() + 1, h.encode());
    }
  }

  std::vector<std::string> printed() const { return printedLines(printerOutput(dir.path(), 1)); }
  std::string span(int r, int first, int last) const {
    return tp.row(r).substr(static_cast<std::size_t>(first - 1),
                            static_cast<std::size_t>(last - first + 1));
  }
};

inline std::string padTo(std::string t, std::size_t n) {
  t.resize(n, ' ');
  return t;
}

}  // namespace korvu::testing
