/*
 * Adds up the item lines of the receipts per item class and prints the sums. gatherClassSales
 * walks the receipt file once, passes over voided and out-of-range receipts and hands each of the
 * others to addReceipt, which adds to one ClassSales. printClassReport works from that ClassSales
 * alone and goes back to the class file just for titles. Both sides use class number + 1 as the
 * index, so slot 0 of the arrays stays unused.
 */
#include "sales-reports/class_report.h"

#include <string>

#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/inventory_item.h"
#include "records/item_class_file.h"
#include "records/receipt.h"
#include "sales-reports/date_range_entry.h"
#include "sales-reports/sales_report.h"

namespace korvu {

namespace {

constexpr long kLockCounts = 100;
constexpr int kTone = 2000;
constexpr int kLinesPerPage = 50;
// Beyond this many class lines the rule and total line go to a new page.
constexpr int kRoomForTotals = 45;
constexpr const char* kBatchInvoice = "** Operator Batch Invoice  **";
constexpr const char* kAmount = "   ##,###,###.##";
// 16 characters wide like kAmount, so the totals stand under their columns.
constexpr const char* kTotal = " $$##,###,###.##";
constexpr const char* kColumns =
    "CLS  CATAGORY/CLASS TITLE    SALES AMOUNT      ITEM COSTS    GROSS PROFIT  %%.%";
constexpr const char* kStopped = "SYSXXX:Report terminated at your request.";

double num(std::string_view t) {
  return basic::val(t);
}

// Columns first to last, counted from 1 and both included: columns 7 to 9 of "00001 005" are
// "005". The size test keeps substr from throwing on a short text; a text that ends before last
// gives what it has.
std::string part(const std::string& t, std::size_t first, std::size_t last) {
  if (t.size() < first) return {};
  return t.substr(first - 1, last - first + 1);
}

long dateKey(int year, int month, int day) {
  return dayNumber(year, month, day);
}

// Reads the fixed places of mm-dd-yyyy, so the text must have its full ten characters, as the date
// entry writes it.
long dateKey(const std::string& mmddyyyy) {
  return dateKey(static_cast<int>(num(mmddyyyy.substr(6, 4))),
                 static_cast<int>(num(mmddyyyy.substr(0, 2))),
                 static_cast<int>(num(mmddyyyy.substr(3, 2))));
}

// Class 0 gives 1 and class 999 gives 1000; a number outside 0 to 999 falls in with class 0. Text
// such as "ABC" has the value 0 and lands there too.
int classIndexOf(double classNumber) {
  if (classNumber < 0 || classNumber > kClassSlots - 1) return 1;
  return static_cast<int>(classNumber) + 1;
}

// Adds one receipt's item lines.
void addReceipt(const ClassFiles& f, const RCPTREC& r, long n, long perpetualLimit,
                ClassSales& into) {
  if (r.firstLine <= 0) return;
  const bool batch = r.soldTo.starts_with(kBatchInvoice);
  const RCPTREC::Lines lines = r.lines(n);
  for (long l = lines.first; l <= lines.last; ++l) {
    const ITMREC line = ITMREC::decode(f.lines.read(l));
    const long item = static_cast<long>(num(part(line.lineText, 1, 5)));
    // The class written on the line stands only when neither test below replaces it, as for item
    // number 0.
    int index = classIndexOf(num(part(line.lineText, 7, 9)));
    double units = 1;
    if (item == kMiscellaneousItem) index = kClassSlots;
    if (item > 0 && item < kMiscellaneousItem) {
      // The class comes from the item's present record, so an item moved to another class takes
      // its earlier sales along.
      const INVREC stock = INVREC::decode(f.items.read(item));
      index = classIndexOf(num(stock.classNumber));
      // A conversion of 0 leaves units at 1, which keeps the division below from dividing by zero.
      if (batch && stock.conversion != 0) units = stock.conversion;
    }
    const bool perpetual = item <= perpetualLimit && item != kMiscellaneousItem;
    // The quantity counts for perpetual items only: 3 sold at a cost of 4.00 add 12.00, while 5 of
    // the miscellaneous item at 2.00 add 2.00.
    const double q = perpetual ? num(part(line.lineText, 32, 36)) : 1;
    into.sales[static_cast<std::size_t>(index)] += num(line.extendedAmount);
    into.cost[static_cast<std::size_t>(index)] += num(line.unitCost) * q / units;
  }
}

// Each title is 20 characters, the fixed ones by their spelling and the others by padding or
// cutting, so the amounts line up.
std::string classTitle(const RecordFile& classes, int index) {
  if (index == 1) return "CLASSES AAA THRU ZZZ";
  if (index == kClassSlots) return "ALL 99999 MISC SALES";
  std::string t = className(classes, index - 1);
  t.resize(20, ' ');
  return t;
}

void moduleText(Frame& frame) {
  Screen& s = frame.platform.screen;
  s.color(0, frame.context.screenColor());
  s.printAt(header::kRow, header::kModuleCol, "Module 40");
}

}  // namespace

std::string profitPercentText(double sales, double cost) {
  // Without sales the -1 avoids dividing by zero and falls into the "**.*" case below.
  const double p = sales == 0 ? -1 : (sales - cost) / sales * 100;
  if (p < 0 || p > 100) return "  **.*";
  return basic::printUsing(" ###.#", p);
}

std::optional<ClassSales> gatherClassSales(Frame& frame, const ClassFiles& files,
                                           const SalesDateRange& range, long perpetualLimit) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  long count = 0;
  {
    // The lock object lives only for this block, not for the long loop; receipts added after the
    // count are not visited.
    MessageLock lock(frame, kLockCounts);
    frame.guard([&] { count = files.receipts.count(); });
  }
  p.sound.tone(kTone, 1);
  s.color(15 + 16, 4);
  s.printAt(header::kRow, header::kModuleCol, " Wait .. ");
  showMessageText(frame, "");
  s.color(frame.context.screenColor(), 0);
  s.printAt(24, 2, "Processing:       of");
  s.printAt(24, 23, std::to_string(count));
  const long first = dateKey(range.start);
  const long last = dateKey(range.end);
  ClassSales sales;
  for (long n = 1; n <= count; ++n) {
    // Takes all waiting keys before each receipt and drops those other than Esc, so an Esc typed
    // behind other keys still stops the report.
    while (const auto k = p.keyboard.poll()) {
      if (*k != key::kEsc) continue;
      showMessageText(frame, kStopped);
      p.sound.tone(500, 0.5);
      moduleText(frame);
      if (frame.context.outdev == "SCRN:") {
        s.color(7, 0);
        s.printAt(21, 26, std::string(35, ' '));
        s.printAt(22, 26, std::string(35, ' '));
      }
      return std::nullopt;
    }
    s.color(frame.context.screenColor(), 0);
    s.printAt(24, 13, std::to_string(n));
    // A return in here leaves the lambda only: the receipt is passed over and the loop goes on.
    frame.guard([&] {
      const RCPTREC r = RCPTREC::decode(files.receipts.read(n));
      if (r.soldTo.starts_with("**") && r.soldTo.find("VOID") != std::string::npos) return;
      const ReceiptDate d = r.receiptDate(n);
      const long key = dateKey(d.year, d.month, d.day);
      if (key < first || key > last) return;
      addReceipt(files, r, n, perpetualLimit, sales);
    });
  }
  moduleText(frame);
  return sales;
}

void printClassReport(SalesReport& report, const ClassSales& sales, const RecordFile& classes,
                      const SalesDateRange& range) {
  const std::string title = "SALES REPORT BY ITEM CLASS";
  const std::string rangeLine = FNCENTER(range.start + " THRU " + range.end, 79);
  auto columns = [&] {
    report.put(kColumns);
    report.put(report.rule(79));
  };
  report.heading(title);
  report.put(rangeLine);
  report.put();
  report.put();
  columns();
  double totalSales = 0, totalCost = 0;
  int active = 0, onPage = 0;
  auto again = [&] {
    report.companyLines(title);
    report.put(rangeLine);
    columns();
    onPage = 0;
  };
  for (int i = 1; i <= kClassSlots; ++i) {
    const double s = sales.sales[static_cast<std::size_t>(i)];
    const double c = sales.cost[static_cast<std::size_t>(i)];
    // A class whose amounts cancel out to exactly zero in both sums is left out too.
    if (s == 0 && c == 0) continue;
    std::string line = classNumberText(i - 1) + "  " + classTitle(classes, i);
    line += basic::printUsing(kAmount, s) + basic::printUsing(kAmount, c) +
            basic::printUsing(kAmount, s - c) + profitPercentText(s, c);
    report.color(7, 0);
    report.put(line);
    totalSales += s;
    totalCost += c;
    ++active;
    // The new heading follows the 50th line at once, even when no class is left; the total then
    // stands alone under it.
    if (++onPage == kLinesPerPage) again();
  }
  if (onPage > kRoomForTotals) again();
  report.color(report.frame().context.screenColor(), 0);
  // The 28 blanks span the class number (3), the gap (2), the title (20) and the amount's three
  // leading blanks.
  report.put(std::string(28, ' ') + report.rule(13) + "   " + report.rule(13) + "   " +
             report.rule(13) + "  " + report.rule(4));
  report.color(7, 0);
  // The percentage is worked out from the summed amounts, not averaged over the classes.
  report.put(basic::printUsing("###", active) + "  ACTIVE CLASSES TOTAL" +
             basic::printUsing(kTotal, totalSales) + basic::printUsing(kTotal, totalCost) +
             basic::printUsing(kTotal, totalSales - totalCost) +
             profitPercentText(totalSales, totalCost));
  if (!report.onScreen()) report.clearDateRows();
}

}  // namespace korvu
