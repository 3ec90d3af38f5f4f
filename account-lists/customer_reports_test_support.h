// Shared by the Customer Reports tests: the report run
// (testing/report_run.h) over customers, receipts, item lines, items and
// history files written by hand, and a frame of the program for its parts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account-lists/customer_reports.h"
#include "frame/frame.h"
#include "frame/program_traits.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/customer.h"
#include "records/customer_history.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/receipt.h"
#include "testing/report_run.h"

namespace korvu::testing {

struct CustomerRun : ReportRun {
  CustomerRun() : ReportRun(runCustomerReports, ReportRunSetup().at({1992, 3, 5, 10, 0, 0, 0})) {}

  ScriptedKeys& keys() { return script(); }
  // Runs `body` with a frame of the program, as the program's run would.
  RunOutcome withFrame(const std::function<void(Frame&)>& body) {
    return runInProcess(tp.platform, context, [&](Platform& p, Context& c) {
      runProgram(p, c, programTraits(37), body);
    });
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
    RecordFile f = openHistory(path, account);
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

  std::vector<std::string> printed() const { return outputLines(); }
};

inline std::string padTo(std::string t, std::size_t n) {
  t.resize(n, ' ');
  return t;
}

}  // namespace korvu::testing
