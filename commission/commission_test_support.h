// Shared by the Commission Reports tests: a fresh data directory, small
// hand-made employee, log-on, receipt and journal fixtures, the program run
// in-process with scripted keys, and readers of its screen and output.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commission/commission_reports.h"
#include "commission/log_on.h"
#include "frame/frame_test_support.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/config.h"
#include "records/employee.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/journal.h"
#include "records/receipt.h"
#include "testing/data_dir.h"
#include "testing/report_run.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// Each fixture method opens its file, writes and lets it go again, so the program finds the data
// complete when it starts. Add the records before the run and use the readers after it.
struct CommissionRun : ReportRun {
  CommissionRun() : ReportRun(runCommissionReports) {}

  void addEmployee(long n, const std::string& name, const std::string& person,
                   const std::string& c1, const std::string& c2) {
    RecordFile f(data(kEmployeeFile), EMPREC::kLength);
    EMPREC e;
    e.name = name;
    e.salesPerson = person;
    e.class1Percent = c1;
    e.class2Percent = c2;
    f.write(n, e.encode());
  }
  // Day `day` of sales person `person` in the 1991 log starts at `first`.
  void setLogDay(int person, int day, long first) {
    RecordFile f(data(logIndexFileName(1991)), kLogIndexLength);
    // The index record is read first so that the days already set for this person are kept.
    std::vector<std::uint8_t> r = f.read(person);
    // Brings the record to full length, with zeros for the added bytes, so that the write below
    // stays inside the buffer.
    r.resize(kLogIndexLength);
    // One 4-byte single for each day, counted from 1: day 15 is at byte 56.
    field::putSingle(r, static_cast<std::size_t>(day - 1) * 4, static_cast<float>(first));
    f.write(person, r);
  }
  void setLogItem(long n, float a, float b, float c, long next) {
    RecordFile f(data(logItemFileName(1991)), kLogItemLength);
    // The buffer starts as zeros, so bytes 1 to 3 and anything after the link at 16 to 19 stay 0.
    std::vector<std::uint8_t> r(kLogItemLength);
    r[0] = 0xAB;
    field::putSingle(r, 4, a);
    field::putSingle(r, 8, b);
    field::putSingle(r, 12, c);
    // Links are stored as singles, which hold whole numbers exactly up to 16777216; logNext()
    // converts them back.
    field::putSingle(r, 16, static_cast<float>(next));
    f.write(n, r);
  }
  long logNext(long n) const {
    RecordFile f(data(logItemFileName(1991)), kLogItemLength);
    return static_cast<long>(field::single(f.read(n), 16));
  }
  std::vector<std::uint8_t> logBytes(long n) const {
    RecordFile f(data(logItemFileName(1991)), kLogItemLength);
    return f.read(n);
  }

  // An item: its commission code, supplier type, consignment agreement and
  // percent, unit cost and conversion factor.
  struct Item {
    long number = 0;
    std::string code = "1";
    std::string supplierType = "1";
    std::string agreement;
    std::string percent;
    std::string unitCost = "0";
    double conversion = 0;
  };
  void addItem(const Item& i) {
    // The item number is also the record number, so adding the same number twice replaces the
    // first item.
    RecordFile f(data(kInventoryFile), INVREC::kLength);
    INVREC r;
    r.description = "ITEM " + std::to_string(i.number);
    r.commissionCode = i.code;
    r.supplierType = i.supplierType;
    r.agreement = i.agreement;
    r.consignPercent = i.percent;
    r.unitCost = i.unitCost;
    r.conversion = i.conversion;
    f.write(i.number, r.encode());
  }
  // A sale line: item, quantity, extended amount.
  struct Sale {
    long item = 0;
    std::string quantity = "1";
    std::string amount;
  };
  // A receipt left at its defaults is dated 01-15-1991 and gives the whole share to the first
  // clerk and none to the second.
  struct Receipt {
    long number = 0;
    int yy = 91, mm = 1, dd = 15;
    int clerk1 = 0;
    float share1 = 100;
    int clerk2 = 0;
    float share2 = 0;
    double subTotal = 0;
    double total = 0;
    double balance = 0;
    std::vector<Sale> sales;
  };
  void addReceipt(const Receipt& r) {
    RecordFile receipts(data(kReceiptFile), RCPTREC::kLength);
    RecordFile items(data(kItemLineFile), ITMREC::kLength);
    RCPTREC h;
    h.soldTo = "SAME";
    h.clerk1 = static_cast<std::int16_t>(r.clerk1);
    h.share1 = r.share1;
    h.clerk2 = static_cast<std::int16_t>(r.clerk2);
    h.share2 = r.share2;
    h.subTotal = r.subTotal;
    h.total = r.total;
    h.balanceDue = r.balance;
    h.date = yymmdd(r.yy, r.mm, r.dd);
    // Taken before any line is written, so it is the record the first sale will get. On an empty
    // file two sales give the range 1 to 2; no sales give 1 to 0, a last line below the first.
    const long first = items.count() + 1;
    for (const Sale& s : r.sales) {
      ITMREC l;
      ItemLineColumns c;
      // Adding 100000 and keeping the last five characters pads with zeros: item 7 becomes
      // "100007" and then "00007".
      const std::string n = std::to_string(100000 + s.item);
      c.item = n.substr(n.size() - 5);
      c.description = "SOLD";
      // Right-aligns the quantity in six characters: "2" gets five blanks before it. The min keeps
      // the unsigned subtraction from wrapping round when the text is longer than six.
      c.quantity = std::string(6 - std::min<std::size_t>(6, s.quantity.size()), ' ') + s.quantity;
      l.lineText = ITMREC::lineTextOf(c);
      l.extendedAmount = s.amount;
      items.write(items.count() + 1, l.encode());
    }
    // The header is written last because its line range is known only once the sales are stored.
    h.firstLine = static_cast<float>(first);
    h.lastLine = static_cast<float>(items.count());
    receipts.write(r.number, h.encode());
  }
  void setCommissionMinimum(double v) {
    RecordFile f(data("KORVUCNF.DTA"), 241);
    std::vector<std::uint8_t> r = f.read(1);
    // The 8-byte double at offset 233 ends exactly at the record's 241 bytes. The rest of record 1
    // is written back as it was read.
    field::putDouble(r, 233, v);
    f.write(1, r);
  }
  void addJournal(const std::vector<GLAREC>& lines) {
    RecordFile f(data(kJournalFile), GLAREC::kLength);
    // count() is asked again for each line, so the lines follow one another and come after any
    // journal records already there.
    for (const GLAREC& l : lines) f.write(f.count() + 1, l.encode());
  }

  std::vector<std::string> printed(int lpt = 1) const { return outputLines(lpt); }
};

// Gives the first line that contains the text, so a needle found in several lines must be made
// more exact. Without a match the result is an empty string, and a comparison with the expected
// text then fails in the ordinary way.
inline std::string lineWith(const std::vector<std::string>& lines, const std::string& needle) {
  for (const std::string& l : lines) {
    if (l.find(needle) != std::string::npos) return l;
  }
  return {};
}

}  // namespace korvu::testing
