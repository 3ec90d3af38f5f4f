// Shared by the Sales Reports tests: a fresh data directory with register
// days, receipts and items written by hand, the program run in-process
// with scripted keys, and readers of its screen and printed output.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "frame/frame_test_support.h"
#include "frame/message_texts.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "records/item_class_file.h"
#include "records/ledger_totals.h"
#include "records/receipt.h"
#include "sales-reports/sales_reports.h"
#include "testing/data_dir.h"
#include "testing/report_run.h"
#include "testing/test_helpers.h"
#include "testing/test_platform.h"

namespace korvu::testing {

struct SalesRun : ReportRun {
  explicit SalesRun(DateTime now = DateTime{1992, 3, 5, 10, 0, 0, 0})
      : ReportRun(runSalesReports, ReportRunSetup().at(now)) {}

  // Day `day` of `year`'s register file: fields 13 to 18 and the first
  // receipt number.
  void setDay(int year, long day, const std::array<double, 6>& amounts, int firstReceipt = 1) {
    RecordFile f(data(cashRegisterFile(year)), REGDAY::kLength);
    REGDAY r;
    r.raw.fill(' ');
    for (int i = 0; i < 6; ++i) {
      r.setField(13 + i, std::to_string(amounts[static_cast<std::size_t>(i)]).substr(0, 10));
    }
    r.setField(22, std::to_string(firstReceipt));
    f.write(day, r.encode());
  }

  void setItem(long n, const std::string& cls, double conversion = 0) {
    RecordFile f(data(kInventoryFile), INVREC::kLength);
    INVREC item;
    item.classNumber = cls;
    item.description = "ITEM " + std::to_string(n);
    item.conversion = conversion;
    f.write(n, item.encode());
  }
  void setClass(int n, const std::string& name) {
    RecordFile f(data(kClassFile), kClassRecordLength);
    layOutEmptyClassFile(f);
    writeClassName(f, n, name);
  }
  // A receipt of `name` on the date with one item line per entry: item,
  // class text, quantity, extended amount and unit cost.
  struct Line {
    std::string item, cls, qty, ext, cost;
  };
  void addReceipt(const std::string& name, int year, int month, int day,
                  const std::vector<Line>& lines) {
    RecordFile receipts(data(kReceiptFile), RCPTREC::kLength);
    RecordFile items(data(kItemLineFile), ITMREC::kLength);
    RecordFile messages(data("KORVUMES.DTA"), 50);
    RCPTREC r;
    r.soldTo = name;
    r.date = yymmdd(year, month, day);
    std::vector<ITMREC> its;
    for (const Line& l : lines) {
      ItemLineColumns c;
      c.item = l.item;
      c.itemClass = l.cls;
      c.description = "THING";
      c.quantity = l.qty;
      ITMREC i;
      i.lineText = ITMREC::lineTextOf(c);
      i.extendedAmount = l.ext;
      i.unitCost = l.cost;
      its.push_back(i);
    }
    appendReceipt(receipts, items, messages, false, r, its);
  }

  std::vector<std::string> printed() const { return outputLines(); }
};

inline std::string lineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& l : lines) {
    if (l.starts_with(prefix)) return l;
  }
  return {};
}

// Message n as the message line shows it.
inline std::string message(int n) {
  std::string t(messageText(n));
  t.resize(50, ' ');
  return t;
}

}  // namespace korvu::testing
