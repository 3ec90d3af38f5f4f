// Shared by the Invoice Reports tests: a fresh data directory with a small
// receipts fixture written by hand, the program run in-process with
// scripted keys, and readers of its screen and printed output.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "frame/security.h"
#include "invoice-reports/invoice_reports.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/clerk.h"
#include "records/customer.h"
#include "records/customer_history.h"
#include "records/general_settings.h"
#include "records/receipt.h"
#include "testing/data_dir.h"
#include "testing/report_run.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// A receipt of the fixture: its header fields and item lines.
struct ReceiptSpec {
  float customer = 0;
  std::string soldTo = "SAME";
  int year = 1991, month = 1, day = 10;
  int time = 930;
  int clerk1 = 1, clerk2 = 0;
  int taxCode = 1;
  int basis = 1;
  double subTotal = 100, tax = 0, total = 100, balance = 0, gst = 0;
  std::vector<ITMREC> lines;
};

// An item line: item, class, description, code, quantity, unit, unit
// price (as stored), extended amount and unit cost.
inline ITMREC itemLine(const std::string& item, const std::string& desc, const std::string& qty,
                       const std::string& price, const std::string& ext, const std::string& cost) {
  ItemLineColumns c;
  c.item = item;
  c.itemClass = "CLS";
  c.description = desc;
  c.code = "01";
  c.quantity = qty;
  c.unit = "EA";
  c.unitPrice = price;
  ITMREC l;
  l.lineText = ITMREC::lineTextOf(c);
  l.extendedAmount = ext;
  l.unitCost = cost;
  return l;
}

struct InvoiceRun : ReportRun {
  InvoiceRun() : ReportRun(runInvoiceReports, ReportRunSetup().listingOperator()) {}

  long addReceipt(const ReceiptSpec& s) {
    RecordFile receipts(data(kReceiptFile), RCPTREC::kLength);
    RecordFile items(data(kItemLineFile), ITMREC::kLength);
    RecordFile messages(data("KORVUMES.DTA"), 50);
    RCPTREC r;
    r.customer = s.customer;
    r.soldTo = s.soldTo;
    r.date = yymmdd(s.year, s.month, s.day);
    r.time = static_cast<std::int16_t>(s.time);
    r.clerk1 = static_cast<std::int16_t>(s.clerk1);
    r.clerk2 = static_cast<std::int16_t>(s.clerk2);
    r.taxCode = static_cast<std::int16_t>(s.taxCode);
    r.paymentBasis = static_cast<std::int16_t>(s.basis);
    r.subTotal = s.subTotal;
    r.salesTax = s.tax;
    r.total = s.total;
    r.balanceDue = s.balance;
    r.gst = s.gst;
    if (s.lines.empty()) {
      r.firstLine = 0;
      r.lastLine = 0;
      const long n = receipts.count() + 1;
      receipts.write(n, r.encode());
      return n;
    }
    return appendReceipt(receipts, items, messages, false, r, s.lines);
  }
  void setClerk(long n, const std::string& name) {
    RecordFile f(data(kClerkFile), CLKREC::kLength);
    CLKREC c;
    c.name = name;
    f.write(n, c.encode());
  }
  void setSetting(long n, const std::string& text) {
    RecordFile f(data(kGeneralSettingsFile), TDFREC::kLength);
    TDFREC t;
    t.text = text;
    f.write(n, t.encode());
  }
  // A tax code record: the name in 1-20, the rate in 24-30.
  void setTax(long code, const std::string& name, const std::string& rate) {
    std::string t = name;
    t.resize(23, ' ');
    t += rate;
    setSetting(code, t);
  }
  void addHistory(long account, const std::string& detail) {
    RecordFile f = openHistory(dir.path(), account);
    if (f.count() == 0) f.write(1, newAccountHeader("01-01-1991").encode());
    CHSREC h;
    h.date = "01-10-1991";
    h.detail = detail;
    h.charges = "0";
    h.payments = "0";
    h.balance = "0";
    f.write(f.count() + 1, h.encode());
  }

  std::string printed(int lpt = 1) const { return output(lpt); }
};

// The printed line that starts with `prefix`, or "" when there is none.
inline std::string lineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& l : lines) {
    if (l.starts_with(prefix)) return l;
  }
  return {};
}
inline bool hasLine(const std::vector<std::string>& lines, const std::string& needle) {
  for (const std::string& l : lines) {
    if (l.find(needle) != std::string::npos) return true;
  }
  return false;
}

}  // namespace korvu::testing
