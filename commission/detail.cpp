/*
 * Prints the detail report by walking down four levels: run() takes the employee records, block()
 * prints one sales person's page, scan() finds that person's receipts and items() prints their
 * lines. Totals belongs to one block and is filled by items() before block() or tableTotals()
 * prints it. Shared between blocks are the receipt window, which the first scan that finds
 * receipts in range sets for later ones, and the block count that controls the pause on the
 * screen. The stop check runs before each employee and each receipt. File reads go through the
 * frame's guard.
 */
#include "commission/detail.h"

#include <cmath>
#include <string>

#include "commission/commission_table.h"
#include "commission/item_commission.h"
#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/employee.h"
#include "records/inventory_item.h"
#include "records/receipt.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr const char* kAmount = " ###,###.##";
constexpr const char* kItemHead =
    "INV #  INV DATE   ITEM   SALE AMOUNT   BASE AMOUNT   CODE   % RATE   COMMISSION";
constexpr const char* kTableHead = "INV #  INV DATE   ITEM    SRV AMOUNT     PROD AMOUNT    CODE";
constexpr int kAmountCol = 26;
constexpr int kProductCol = 42;
constexpr int kItemRule = 54;   // columns 26 to 79
constexpr int kTableRule = 27;  // columns 26 to 52

// Adding 1000 pads the code to three digits: 2 becomes "1002" and prints as "002".
std::string codeText(int code) {
  const std::string n = std::to_string(1000 + code);
  return "    " + n.substr(n.size() - 3) + "   ";
}

class DetailReport {
 public:
  DetailReport(CommissionReport& report, const CNFREC& config, const DetailFiles& files,
               const PrintSpec& spec)
      : report_(report),
        frame_(report.frame()),
        s_(report.frame().platform.screen),
        files_(files),
        spec_(spec),
        minimum_(config.commissionMinimum.value_or(0)),
        perpetualLimit_(config.perpetualLimit()) {}

  void run() {
    for (long e = spec_.first; e <= spec_.last; ++e) {
      report_.checkStop();
      if (!report_.onScreen()) {
        s_.color(15, 0);
        s_.printAt(23, 30, "Processing Report" + basic::strDouble(static_cast<double>(e)));
      }
      std::vector<std::uint8_t> bytes;
      frame_.guard([&] { bytes = files_.employees.read(e); });
      const EMPREC employee = EMPREC::decode(bytes);
      if (employee.salesPersonNumber() > 0) block(employee);
      report_.line();
      report_.line();
      report_.line("This report is based on information available at the TIME OF THIS REPORT.");
      report_.line();
    }
  }

 private:
  struct Totals {
    double sale = 0;
    double base = 0;
    double commission = 0;
    double service = 0;
    double product = 0;
  };

  void block(const EMPREC& employee) {
    Platform& p = frame_.platform;
    // The pause comes before the second and each later block, not after a block, so the last page
    // stays up without waiting here. The screen is cleared only once a key has been read, which
    // leaves the previous block readable until then.
    if (report_.onScreen() && blocks_ > 0) {
      s_.color(15, 0);
      s_.printAt(25, 2, "SYSXXX:Press any key to continue");
      p.sound.tone(kTone, 1);
      p.keyboard.wait();
      s_.color(7, 0);
      s_.cls();
    }
    ++blocks_;
    report_.pageHead("COMMISSION DETAIL FOR " + FNUCASE(FNRTRIM(employee.name)));
    const char* head = spec_.useTable ? kTableHead : kItemHead;
    report_.line(head);
    report_.line(report_.rule(static_cast<int>(std::string_view(head).size())));
    Totals totals;
    scan(employee, totals);
    if (spec_.useTable) {
      tableTotals(totals);
    } else {
      report_.tab(kAmountCol);
      report_.line(report_.rule(kItemRule));
      report_.line(basic::printUsingList(
          "                         $###,###.##   $###,###.##                  $###,###.##",
          {totals.sale, totals.base, totals.commission}));
      report_.line(" ");
    }
    if (report_.onScreen()) {
      report_.line(" ");
    } else {
      report_.raw("\f");
    }
  }

  void scan(const EMPREC& employee, Totals& totals) {
    const int person = employee.salesPersonNumber();
    long count = 0;
    {
      MessageLock lock(frame_, 100);
      frame_.guard([&] { count = files_.receipts.count(); });
    }
    // Fixed before the loop, so the first scan still covers the whole file after windowFirst_ is
    // set and windowLast_ ends on the last receipt in range. If no receipt is in range,
    // windowFirst_ stays 0 and the next person's scan starts from receipt 1 again.
    const bool known = windowFirst_ > 0;
    const long from = known ? windowFirst_ : 1;
    const long to = known ? windowLast_ : count;
    const CommissionDates& dates = report_.dates();
    for (long n = from; n <= to; ++n) {
      report_.checkStop();
      RCPTREC receipt;
      std::string date;
      frame_.guard([&] {
        receipt = RCPTREC::decode(files_.receipts.read(n));
        // A stored date of 0 becomes an empty text without calling dateText(), and the receipt is
        // skipped below.
        date = receipt.date == 0 ? std::string() : receipt.dateText(n);
      });
      if (date.empty() || date[0] == ' ') continue;
      const long day = commissionDayNumber(date);
      // This test is needed inside the window too: it runs from the first to the last match, and
      // receipts between them may lie outside the dates.
      if (day < dates.startDay || day > dates.endDay) continue;
      if (!known) {
        // Recorded before the subtotal and clerk tests, so the window depends on the dates alone
        // and holds for the other persons as well.
        if (windowFirst_ == 0) windowFirst_ = n;
        windowLast_ = n;
      }
      if (receipt.subTotal == 0) continue;
      // Two separate tests rather than a choice: a person entered in both places at 50 percent
      // each gets the receipt's lines twice, each time with a share of 0.5.
      if (receipt.clerk1 == person)
        items(employee, receipt, n, date, receipt.share1 / 100.0, totals);
      if (receipt.clerk2 == person)
        items(employee, receipt, n, date, receipt.share2 / 100.0, totals);
    }
  }

  void items(const EMPREC& employee, const RCPTREC& receipt, long n, const std::string& date,
             double share, Totals& totals) {
    // The whole receipt's subtotal counts, without its sign: with a minimum of 10, a subtotal of
    // -12 passes and one of 5 does not.
    if (std::fabs(receipt.subTotal) < minimum_) return;
    long lineCount = 0;
    frame_.guard([&] { lineCount = files_.itemLines.count(); });
    // The line numbers are held between 1 and the file's count. When first then lies above last,
    // the loop prints nothing.
    const long first = std::max(basic::recordNumberOf(receipt.firstLine), 1L);
    const long last = std::min(basic::recordNumberOf(receipt.lastLine), lineCount);
    const std::string head =
        basic::printUsing("#####", static_cast<double>(n)) + "  " + shortDate(date) + "  ";
    for (long l = first; l <= last; ++l) {
      long itemNumber = 0;
      double sale = 0, quantity = 1;
      INVREC item;
      frame_.guard([&] {
        const ITMREC line = ITMREC::decode(files_.itemLines.read(l));
        itemNumber = line.itemNumber(l);
        // This leaves only the guarded lambda, before the value and the inventory record are read;
        // the same test after the guard skips the line.
        if (itemNumber <= 0 || itemNumber >= kMiscSaleItem) return;
        sale = line.extendedValue(l);
        quantity =
            itemKind(itemNumber, perpetualLimit_) == ItemKind::Perpetual ? line.quantity(l) : 1;
        item = INVREC::decode(files_.inventory.read(itemNumber));
      });
      if (itemNumber <= 0 || itemNumber >= kMiscSaleItem) continue;
      if (spec_.useTable) {
        // A unit cost that reads as 0 makes the item a service. In table mode the sale enters its
        // column and total in full, and neither the person's share nor the item's commission code
        // is applied.
        const bool service = basic::val(item.unitCost) == 0;
        report_.text(head + basic::strDouble(static_cast<double>(itemNumber)) + " ");
        report_.tab(service ? kAmountCol : kProductCol);
        report_.line(basic::printUsing(kAmount, sale));
        (service ? totals.service : totals.product) += sale;
        continue;
      }
      const std::optional<ItemCommission> c =
          itemCommission(item, employee, sale, quantity, share, spec_.allItems);
      // Lines that are not listed add nothing to the totals either, so the totals match the
      // printed lines.
      if (!c) continue;
      report_.line(head + basic::printUsing("#####", static_cast<double>(itemNumber)) + "   " +
                   basic::printUsing(kAmount, c->sale) + "   " +
                   basic::printUsing(kAmount, c->base) + codeText(c->code) +
                   basic::printUsing("##.##%", c->rate) + "  " +
                   basic::printUsing(kAmount, c->commission));
      totals.sale += c->sale;
      totals.base += c->base;
      totals.commission += c->commission;
    }
  }

  void tableTotals(const Totals& totals) {
    report_.tab(kAmountCol);
    report_.line(report_.rule(kTableRule));
    report_.tab(18);
    report_.text("Totals");
    report_.tab(kAmountCol);
    report_.text(basic::printUsing(kAmount, totals.service));
    report_.tab(kProductCol);
    report_.line(basic::printUsing(kAmount, totals.product));
    report_.tab(kAmountCol);
    report_.line(report_.rule(kTableRule, static_cast<char>(205)));
    // The table is read and checked before the label goes out, so a table that fails the check
    // leaves no commission line on the page.
    const CTBREC table = readCommissionTable(frame_);
    frame_.guard([&] { checkCommissionTable(table); });
    report_.tab(15);
    report_.text("Commission");
    report_.tab(kAmountCol);
    report_.line(basic::printUsing(kAmount, tierCommission(table, totals.product, totals.service)));
  }

  CommissionReport& report_;
  Frame& frame_;
  Screen& s_;
  const DetailFiles& files_;
  const PrintSpec& spec_;
  // 0 when the configuration has no minimum; no subtotal lies below it then.
  double minimum_ = 0;
  long perpetualLimit_ = 0;
  // Record numbers of the first and last receipt in the date range, 0 until one is found.
  long windowFirst_ = 0;
  long windowLast_ = 0;
  int blocks_ = 0;
};

}  // namespace

void commissionDetail(CommissionReport& report, const CNFREC& config, const DetailFiles& files,
                      const PrintSpec& spec) {
  DetailReport detail(report, config, files, spec);
  detail.run();
}

}  // namespace korvu
