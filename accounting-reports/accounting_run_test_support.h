// Shared by the Accounting Reports program tests: a fresh data directory
// (korvu-init's files, so customer 1 is the cash sale), small fixtures of
// customers, receivables, receipts, payables, payees and merchandise
// lines written by hand, the program run in-process with scripted keys,
// and readers of its screen and printed pages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounting-reports/accounting_reports.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/customer.h"
#include "records/merchandise_purchased.h"
#include "records/payables.h"
#include "records/receipt.h"
#include "records/receivables.h"
#include "records/supplier.h"
#include "testing/data_dir.h"
#include "testing/report_run.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

struct AccountingRun : ReportRun {
  // The clock stands at 30 June 1991, 10:00.
  explicit AccountingRun(std::string outdev = "LPT1:")
      : ReportRun(runAccountingReports,
                  ReportRunSetup().at(DateTime{1991, 6, 30, 10, 0, 0, 0}).listingOperator()) {
    context.outdev = std::move(outdev);
  }

  ScriptedKeys& keys() { return tp.keys; }

  void addReceivable(long customer, const std::string& date, const std::string& invoice,
                     const std::string& amount) {
    RecordFile f(data(kReceivablesFile), ARFREC::kLength);
    RecordFile messages(data("KORVUMES.DTA"), 50);
    appendReceivable(f, messages, false, ARFREC::entry(customer, date, invoice, amount));
  }
  struct Receipt {
    float customer = 0;
    int year = 1991, month = 6, day = 10;
    int time = 930;
    int clerk = 1;
    double total = 100, balance = 0;
  };
  long addReceipt(const Receipt& s) {
    RecordFile f(data(kReceiptFile), RCPTREC::kLength);
    RCPTREC r;
    r.customer = s.customer;
    r.soldTo = "SAME";
    r.date = yymmdd(s.year, s.month, s.day);
    r.time = static_cast<std::int16_t>(s.time);
    r.clerk1 = static_cast<std::int16_t>(s.clerk);
    r.total = s.total;
    r.balanceDue = s.balance;
    const long n = f.count() + 1;
    f.write(n, r.encode());
    return n;
  }
  void addPayee(const char* file, long n, const std::string& name) {
    RecordFile f(data(file), SUPREC::kLength);
    SUPREC s;
    s.name = name;
    f.write(n, s.encode());
  }
  void payablesHeader(const std::string& count, const std::string& scanStart) {
    RecordFile f(data(kPayablesFile), APFREC::kLength);
    APFHEAD h;
    h.total = "0";
    h.count = count;
    h.scanStart = scanStart;
    f.write(1, h.encode());
  }
  void payablesItem(long n, const APFREC& item) {
    RecordFile f(data(kPayablesFile), APFREC::kLength);
    f.write(n, item.encode());
  }
  APFHEAD payablesHead() const {
    RecordFile f(data(kPayablesFile), APFREC::kLength);
    return APFHEAD::decode(f.read(1));
  }
  void addMerchandise(const std::string& date, const std::string& vendor, const std::string& name,
                      const std::string& amount) {
    RecordFile f(data(kMerchandisePurchasedFile), MPAREC::kLength);
    MPAREC m;
    m.date = date;
    m.vendor = vendor;
    m.vendorName = name;
    m.amount = amount;
    f.write(f.count() + 1, m.encode());
  }

  std::string printed() const { return output(); }
  std::vector<std::string> lines() const { return outputLines(); }
  // Page `page` (from 1) of the printed lines, form feeds between pages.
  std::vector<std::string> page(int page) const {
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& l : lines()) {
      if (l == "\f") {
        pages.emplace_back();
      } else {
        pages.back().push_back(l);
      }
    }
    return page <= static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(page - 1)]
                                                  : std::vector<std::string>{};
  }
};

// The lines of a golden page, compared one by one (the failing line shown
// with a "|" after its last character, so trailing blanks show).
inline void expectPage(const std::vector<std::string>& golden,
                       const std::vector<std::string>& actual) {
  for (std::size_t i = 0; i < std::max(golden.size(), actual.size()); ++i) {
    const std::string g = i < golden.size() ? golden[i] + "|" : "<none>";
    const std::string a = i < actual.size() ? actual[i] + "|" : "<none>";
    EXPECT_EQ(g, a) << "line " << i + 1;
  }
}

}  // namespace korvu::testing
