// A Consignor Reports run for the tests: the report run
// (testing/report_run.h) over a data directory with consignors and items,
// a run with a device fault, the printed lines.
#pragma once

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "account-lists/consignor_reports.h"
#include "account-lists/supplier_menu_screen.h"
#include "frame/message_texts.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/config.h"
#include "records/inventory_item.h"
#include "records/receipt.h"
#include "records/stock_key.h"
#include "records/supplier.h"
#include "testing/keys_with_actions.h"
#include "testing/report_run.h"

namespace korvu::testing {

struct ConsignorRun : ReportRun {
  // A small item file, so the reports walk it quickly.
  explicit ConsignorRun(DateTime now = DateTime{1992, 3, 5, 10, 0, 0, 0}, long items = 60)
      : ReportRun(runConsignorReports, ReportRunSetup().at(now)) {
    RecordFile f(data(kInventoryFile), INVREC::kLength);
    f.truncate(std::min(f.count(), items));
  }

  // The run with read number n failing by a device fault (retried after a
  // key), counted from the wait for the script's last two keys.
  RunOutcome runWithReadFault(long n) {
    KeysWithActions keys{tp.keys};
    keys.at(2, [&] { tp.sys.failAt(n, EPIPE, {Call::Read}); });
    Platform platform{keys, tp.clock, tp.sound, tp.display, tp.chainer, tp.platform.devices,
                      path, tp.sys};
    runOn = &platform;
    const RunOutcome out = run();
    runOn = &tp.platform;
    return out;
  }
  void text(const std::string& t) { type(t); }
  void addConsignor(long n, const std::string& name, const std::string& street = "1 MAIN ST",
                    const std::string& city = "SPRINGFIELD IL 62701",
                    const std::string& phone = "217-555-1234") {
    RecordFile f(data(kConsignorFile), SUPREC::kLength);
    SUPREC v;
    v.name = name;
    v.street = street;
    v.cityStateZip = city;
    v.telephone = phone;
    f.write(n, v.encode());
  }
  // A consigned item of consignor `consignor` (supplier type "2").
  struct Item {
    long number = 0;
    long consignor = 0;
    std::string agreement = "1";  // "1", "2", "3"
    std::string amount = "";      // the agreed amount
    std::string percent = "";
    double onHand = 1;
    std::string price = "25.00";
    std::string description = "OAK ROCKER";
    std::string supplierType = "2";
    std::string status = "Inventory ";
    std::string key = "";
  };
  void addItem(const Item& it) {
    INVREC r;
    r.classNumber = "001";
    r.description = it.description;
    r.detail1 = "SOLID OAK";
    r.detail2 = "HAND FINISHED";
    r.inUseMark = "@";
    r.onHand = it.onHand;
    r.supplierType = it.supplierType;
    r.supplierNumber = std::to_string(it.consignor);
    r.agreement = it.agreement;
    r.consignPercent = it.percent;
    r.unitCost = it.amount;
    r.regularPrice = it.price;
    r.status = it.status;
    r.dateAcquired = "02-14-1992";
    RecordFile(data(kInventoryFile), INVREC::kLength).write(it.number, r.encode());
    RecordFile(data(kStockKeyFile), kStockKeyLength)
        .write(it.number, stockKeyText(it.key.empty() ? defaultStockKey(it.number) : it.key));
  }

  // A sale line of a receipt.
  struct Sale {
    long item = 0;
    std::string quantity;   // as the line shows it, "    2"
    std::string unitPrice;  // "1,250.00"
    std::string extended;   // "2500.00"
  };
  // Receipt `number` dated `year`-`month`-`day`, its lines appended to the
  // item-line file.
  void addReceipt(long number, int year, int month, int day, const std::vector<Sale>& sales,
                  const std::string& soldTo = "JANE DOE") {
    RecordFile lines(data(kItemLineFile), ITMREC::kLength);
    const long first = lines.count() + 1;
    for (const Sale& sale : sales) {
      ItemLineColumns c;
      c.item = std::to_string(sale.item);
      c.itemClass = "001";
      c.description = "SOLD ITEM";
      c.quantity = " " + sale.quantity;
      c.unit = "EA";
      c.unitPrice = sale.unitPrice;
      ITMREC line;
      line.lineText = ITMREC::lineTextOf(c);
      line.extendedAmount = sale.extended;
      lines.write(lines.count() + 1, line.encode());
    }
    RCPTREC r;
    r.soldTo = soldTo;
    r.firstLine = static_cast<float>(first);
    r.lastLine = static_cast<float>(lines.count());
    r.date = yymmdd(year, month, day);
    RecordFile(data(kReceiptFile), RCPTREC::kLength).write(number, r.encode());
  }

  // Configuration record 1: the company, the letterhead, the perpetual
  // limit and printer digit 1.
  void setCompany(const std::string& company, const std::string& perpetualLimit = "500") {
    std::vector<std::uint8_t> rec = freshConfigRecord();
    put(rec, 0, field30(company));
    const char* letterhead[5] = {"12 ELM STREET", "SUITE 4", "SPRINGFIELD IL 62701", "217-555-0000",
                                 "OPEN DAILY 9 TO 5"};
    for (std::size_t i = 0; i < 5; ++i) put(rec, 30 + 30 * i, field30(letterhead[i]));
    put(rec, 220, perpetualLimit + std::string(5 - perpetualLimit.size(), ' '));
    put(rec, 225, "1");
    RecordFile f(data(kConfigFile), rec.size(), OpenMode::Random);
    f.write(1, rec);
  }
  static std::string field30(const std::string& t) {
    std::string f = t.substr(0, 30);
    f.resize(30, ' ');
    return f;
  }
  std::vector<std::string> printed() const { return outputLines(); }
  std::string shownSpan(int r, int first, int last) {
    return tp.shownRow(r).substr(static_cast<std::size_t>(first - 1),
                                 static_cast<std::size_t>(last - first + 1));
  }
  int highlighted() const { return highlightedChoice(kConsignorMenu.screen); }
};

inline std::string messageOf(int n) {
  std::string t(messageText(n));
  t.resize(50, ' ');
  return t;
}

}  // namespace korvu::testing
