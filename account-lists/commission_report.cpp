/*
 * Prints what is due to one consignor by walking the receipts in number order and matching each
 * sale line to its item record. print() drives it: receipt() and saleLine() read and decode under
 * the trap, then sale() adds to the totals and either prints the line at once or gathers it by
 * item and price for printCombined(). record_ is shared: it holds the item record decoded last,
 * from which sale() and itemText() take the agreement, class and description. The totals are built
 * during the walk in both forms and printed last.
 */
#include "account-lists/commission_report.h"

#include <map>
#include <utility>
#include <vector>

#include "account-lists/consignor_commission.h"
#include "account-lists/consignor_items.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/fixed_text.h"
#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "records/receipt.h"
#include "records/stock_key.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr const char* kHeading1 =
    "Item Key                                              Quantity @   Unit Price";
constexpr const char* kDetailHeading =
    "Item No.  Item Description      Date  Sold  Invoice   Total Sale   Amount Due";
constexpr const char* kCombinedHeading =
    "Item No.  Item Description                            Total Sale   Amount Due";
constexpr const char* kVoidedMark = "INVOICE WAS VOIDED";
constexpr const char* kDollars = "$###,###.##";
constexpr int kPageEnd = 54;
constexpr char kRuleChar = '\xC4';

// A rule of horizontal box characters under each column title.
std::string ruleUnder(std::string_view heading) {
  std::string rule(heading.size(), ' ');
  for (std::size_t i = 0; i < heading.size(); ++i) {
    // A single space between two words is ruled, a wider gap is not: "Item No.  Item" gets eight
    // rule characters, two spaces and four more.
    const bool inTitle = heading[i] != ' ' || (i > 0 && i + 1 < heading.size() &&
                                               heading[i - 1] != ' ' && heading[i + 1] != ' ');
    if (inTitle) rule[i] = kRuleChar;
  }
  return FNRTRIM(rule);
}

std::string dollars(std::int64_t cents) {
  return basic::printUsing(kDollars, static_cast<double>(cents) / 100);
}

double unitPriceOf(const ITMREC& line) {
  std::string text = line.columns().unitPrice;
  // VAL stops at a comma, so "1,250.00" would be read as 1.
  std::erase(text, ',');
  return basic::val(text);
}

struct Combined {
  long item = 0;
  std::int64_t priceCents = 0;
  double units = 0;
  std::int64_t dueCents = 0;
};

class CommissionReport {
 public:
  CommissionReport(SupplierReport& report, const CommissionInput& in) : r_(report), in_(in) {}

  // Each record is read under the trap, its fields taken with it, so a
  // retried read prints nothing twice.
  void print() {
    consignorBlock();
    Frame& frame = r_.frame();
    long receiptCount = 0;
    frame.guard([&] {
      receiptCount = in_.receipts.count();
      itemCount_ = in_.items.count();
    });
    for (long n = 1; n <= receiptCount; ++n) {
      Receipt r;
      frame.guard([&] { r = receipt(n); });
      // Both ends of the range count. Testing the day here spares reading the lines of receipts
      // outside it.
      if (r.day < in_.request.startDay || r.day > in_.request.endDay) continue;
      // The detail form goes on with a voided receipt: its lines are printed, and sale() leaves
      // them out of the totals.
      if (r.voided && combine()) continue;
      frame.guard([&] { r.lines = r.record.lines(n); });
      for (long l = r.lines.first; l <= r.lines.last; ++l) {
        Sale s;
        frame.guard([&] { s = saleLine(l); });
        // Outside the trap, so a retried read cannot add to the totals a second time.
        if (s.item != 0) sale(n, r, s);
      }
    }
    if (combine()) printCombined();
    r_.put("                                                       =========    =========");
    r_.tab(46);
    r_.text("TOTALS");
    r_.tab(54);
    r_.text(dollars(totalSale_));
    r_.tab(67);
    r_.put(dollars(totalDue_));
  }

 private:
  bool combine() const { return in_.request.combine; }

  void consignorBlock() {
    r_.put("Consignor #  " + basic::strSingle(static_cast<float>(in_.request.consignor)) + "  " +
           in_.account.name);
    r_.put(" ");
    const char* heading = combine() ? kCombinedHeading : kDetailHeading;
    r_.put(kHeading1);
    r_.put(heading);
    r_.put(FNTOPRINT(ruleUnder(heading), r_.frame().context));
    r_.put(" ");
    r_.lines += 7;
  }

  void pageBreak() {
    // Tested only before an entry, so no entry is split: a detail entry begun at 53 runs on to 56.
    // After a break the count starts at 7, from the consignor block.
    if (r_.lines < kPageEnd) return;
    r_.lines = 0;
    if (!r_.onScreen()) r_.formFeed();
    consignorBlock();
  }

  // Line 2's start: the class, the item number and the description.
  std::string itemText(long item) const {
    // The caller must have decoded this item into record_ last; only the number comes from the
    // argument.
    return fitField(record_.classNumber, 3) +
           basic::printUsing("#####", static_cast<double>(item)) + "  " +
           fitField(record_.description, 20);
  }

  void quantityAt(double quantity, double unitPrice) {
    r_.tab(55);
    r_.put(basic::printUsing("#####.###", quantity) + " @ " +
           basic::printUsing(kDollars, unitPrice));
  }

  struct Receipt {
    long day = 0;
    bool voided = false;
    std::string soldTo;
    std::string date;
    RCPTREC record;
    RCPTREC::Lines lines;
  };
  Receipt receipt(long n) const {
    const RCPTREC rec = RCPTREC::decode(in_.receipts.read(n));
    const ReceiptDate d = rec.receiptDate(n);
    Receipt r;
    r.day = dayNumber(d.year, d.month, d.day);
    r.voided = rec.soldTo.find(kVoidedMark) != std::string::npos;
    r.soldTo = rec.soldTo;
    r.date = rec.dateText(n);
    r.record = rec;
    return r;
  }

  // A sale line of the consignor's item (its item record in record_), or
  // item 0 for any other line.
  struct Sale {
    long item = 0;
    double quantity = 0;
    double unitPrice = 0;
    double extended = 0;
    std::string stockKey;
  };
  Sale saleLine(long l) {
    const ITMREC line = ITMREC::decode(in_.itemLines.read(l));
    Sale s;
    const long item = line.itemNumber(l);
    // Lines without a usable item number are dropped before the read, which would otherwise ask
    // for a record outside the file.
    if (item <= 0 || item > itemCount_) return s;
    // Overwrites record_ even for another consignor's item, so its contents hold only until the
    // next call.
    INVREC::decode(in_.items.read(item), record_);
    if (!isConsignedBy(record_, in_.request.consignor)) return s;
    s.item = item;
    s.quantity = line.quantity(l);
    s.unitPrice = unitPriceOf(line);
    s.extended = line.extendedValue(l);
    s.stockKey = FNLTRIM(itemStockKey(in_.stockKeys, item));
    return s;
  }

  void sale(long receiptNumber, const Receipt& receipt, const Sale& s) {
    const bool voided = receipt.voided;
    const long item = s.item;
    const double unitPrice = s.unitPrice;
    // The amount due goes by units, not by the quantity sold: with a limit of 500, item 600 sold
    // as 3 counts as 1, and at 20.00 a unit 20.00 is due.
    const double units = unitsOf(item, s.quantity, in_.perpetualLimit);
    const std::int64_t due = amountDueCents({record_.agreement, units, basic::val(record_.unitCost),
                                             basic::val(record_.consignPercent), s.extended});
    const std::int64_t saleCents = toCents(s.extended);
    if (!voided) {
      totalSale_ += saleCents;
      totalDue_ += due;
    }
    // Comes after the totals and before the page break: the combined form adds up here and prints
    // nothing until the walk is over.
    if (combine()) {
      addCombined(item, toCents(unitPrice), units, due);
      return;
    }
    pageBreak();
    r_.text(s.stockKey);
    if (voided) {
      r_.tab(33);
      r_.put(receipt.soldTo);
    } else {
      quantityAt(s.quantity, unitPrice);
    }
    std::string second = itemText(item) + "  " + receipt.date + "    " +
                         basic::printUsing("#####", static_cast<double>(receiptNumber)) + "  " +
                         dollars(saleCents) + "  ";
    if (!voided) second += dollars(due);
    r_.put(second);
    r_.put();
    r_.lines += 3;
  }

  void addCombined(long item, std::int64_t priceCents, double units, std::int64_t due) {
    const auto key = std::make_pair(item, priceCents);
    auto found = index_.find(key);
    if (found == index_.end()) {
      // Taken before push_back, so size() is the index the new entry will get. An index stays
      // valid when the vector grows; a pointer would not.
      found = index_.emplace(key, combined_.size()).first;
      combined_.push_back({item, priceCents, 0, 0});
    }
    Combined& e = combined_[found->second];
    e.units += units;
    // Amounts due are summed sale by sale in cents, not worked out from the total units: 3.30 and
    // 1.65 give 4.95.
    e.dueCents += due;
  }

  void printCombined() {
    // The vector keeps the order of first sale, where the map would sort by item and price.
    for (const Combined& e : combined_) {
      pageBreak();
      std::string key;
      // record_ still holds whichever item the walk or the entry before left there, so it is read
      // again for itemText.
      r_.frame().guard([&] {
        INVREC::decode(in_.items.read(e.item), record_);
        key = FNLTRIM(itemStockKey(in_.stockKeys, e.item));
      });
      const double unitPrice = static_cast<double>(e.priceCents) / 100;
      r_.text(key);
      quantityAt(e.units, unitPrice);
      r_.put(itemText(e.item));
      r_.tab(55);
      r_.put(dollars(toCents(e.units * unitPrice)) + "  " + dollars(e.dueCents));
      r_.put();
      r_.lines += 4;
    }
  }

  SupplierReport& r_;
  const CommissionInput& in_;
  INVREC record_;
  long itemCount_ = 0;
  std::int64_t totalSale_ = 0;
  std::int64_t totalDue_ = 0;
  std::vector<Combined> combined_;
  std::map<std::pair<long, std::int64_t>, std::size_t> index_;
};

}  // namespace

std::string commissionTitle(const CommissionRequest& request) {
  return std::string(kCommissionTitle) + (request.combine ? " (Combining Item Sales)" : "");
}

std::string commissionSubtitle(const CommissionRequest& request) {
  return "FROM " + request.start + " THRU " + request.end;
}

// With no matching sale the consignor block and totals of zero are still printed.
void printCommissionReport(SupplierReport& report, const CommissionInput& in) {
  CommissionReport commission(report, in);
  commission.print();
}

}  // namespace korvu
