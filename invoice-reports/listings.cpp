/*
 * Prints the one-line-per-receipt listings and their totals. Each report function writes the first
 * heading and page header itself, hands the same header to the report for later pages, then walks
 * the receipts in number order, filters them, prints a line and adds to running sums that are
 * written at the end. The number and date listings share their header, line and totals code
 * through Sums; the clerk and balance listings keep their own sums because their columns differ.
 * Dates are compared as day keys, not as text.
 */
#include "invoice-reports/listings.h"

#include <string>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

constexpr int kWidth = 79;
constexpr const char* kNumberHeads =
    "INV # INV. DATED TIMED CUSTOMER NAME    ID   INV. TOTAL   LESS PAID     BALANCE";
constexpr const char* kClerkHeads =
    "INV #  INV. DATED   INV. COST   INV PROFIT   INV. TOTAL   LESS PAID     BALANCE";
constexpr const char* kBalanceHeads =
    "INV # INV DATE CUS.# CUSTOMER NAME        TELEPHONE  NO. INV. TOTAL  BAL AMOUNT";
constexpr const char* kShortMoney = "###,###.##";

// The three money sums of the number and date listings.
struct Sums {
  double total = 0;
  double paid = 0;
  double balance = 0;
  long count = 0;
};

// One line of the number and date listings.
void receiptLine(InvoiceReport& report, InvoiceFiles& files, long n, const RCPTREC& r, Sums& sums) {
  // Paid is the total less what is still due: 212.00 with 112.00 open gives 100.00.
  const double paid = r.total - r.balanceDue;
  report.line(receiptNumberText(n) + " " + receiptDate(r, n) + " " + receiptTime(r) + " " +
              customerNameOf(files, r, 15) + "  " + twoDigits(r.clerk1) + "  " + money(r.total) +
              " " + money(paid) + " " + money(r.balanceDue));
  sums.total += r.total;
  sums.paid += paid;
  sums.balance += r.balanceDue;
  ++sums.count;
}

// Page 1 names the selection under the company heading; later pages carry their page number in
// that place.
void listingHeader(InvoiceReport& report, const std::string& firstPageLine, int startCount) {
  if (report.page() == 1) {
    report.put(FNCENTER(firstPageLine, kWidth));
  } else {
    pageNumberLine(report);
  }
  report.put();
  report.put();
  report.put(kNumberHeads);
  report.put(report.rule(kWidth));
  report.startCount(startCount);
}

// The rules start two columns to the right of the amounts because money pads on the left: an
// 11-character amount from column 45 and a 9-character rule from column 47 both end at column 55.
void listingTotals(InvoiceReport& report, const Sums& sums) {
  for (int col : {47, 59, 71}) {
    report.tab(col);
    report.text(report.rule(9));
  }
  report.endLine();
  report.tab(37);
  report.text("TOTALS");
  report.tab(45);
  report.text(money(sums.total));
  report.tab(57);
  report.text(money(sums.paid));
  report.tab(69);
  report.text(money(sums.balance));
  report.endLine();
  report.put();
  report.countLine(sums.count);
}

// The mark may stand anywhere in the sold-to text. The clerk report leaves such receipts out,
// while the other listings here do not ask, so voided totals count in the number and date sums.
bool voided(const RCPTREC& r) {
  return r.soldTo.find(kVoidedMark) != std::string::npos;
}

}  // namespace

// Five characters and a four-digit number from column 71 end at column 79, the full report width.
void pageNumberLine(InvoiceReport& report) {
  report.tab(71);
  report.put("PAGE " + basic::printUsing("####", report.page()));
}

// With a sub-total of 200, tax of 12 and goods costing 120, this gives 132 and 212 with tax, 120
// and 200 without. The profit is 80 both ways, since the tax enters cost and amount alike.
CostAndAmount costAndAmount(InvoiceFiles& files, const RCPTREC& r, bool withTax) {
  CostAndAmount c;
  c.cost = (withTax ? r.salesTax : 0) + files.goodsCost(r);
  c.amount = withTax ? r.total : r.subTotal;
  return c;
}

void invoicesByNumber(InvoiceReport& report, InvoiceFiles& files, const NumberRange& range) {
  const std::string first = "INVOICES" + numberText(range.start) + " THRU" + numberText(range.end);
  report.firstHeading(kSelectedInvoicesTitle);
  // The function keeps a reference to first, a local, so it must not be called once this report
  // has returned.
  report.setPageHeader([&] { listingHeader(report, first, 0); });
  listingHeader(report, first, 0);
  Sums sums;
  for (long n = range.start; n <= range.end; ++n)
    receiptLine(report, files, n, files.receipt(n), sums);
  listingTotals(report, sums);
}

void invoicesByDate(InvoiceReport& report, InvoiceFiles& files, const DateRange& dates) {
  const std::string first = "FROM " + dates.start + " THRU " + dates.end;
  report.firstHeading(kSelectedInvoicesTitle);
  report.setPageHeader([&] { listingHeader(report, first, 5); });
  listingHeader(report, first, 5);
  Sums sums;
  // Goes through all receipts rather than stopping at the first later date, so the result does not
  // depend on receipt numbers following the dates.
  for (long n = 1; n <= files.receiptCount; ++n) {
    const RCPTREC r = files.receipt(n);
    if (dates.holds(dayKeyOf(receiptDate(r, n)))) receiptLine(report, files, n, r, sums);
  }
  listingTotals(report, sums);
}

void invoicesByClerk(InvoiceReport& report, InvoiceFiles& files, const ClerkSelection& sel,
                     bool withTax) {
  const std::string who =
      "SALES MADE BY" + numberText(sel.clerk) + " " + files.clerk(sel.clerk).name;
  const std::string when = "FROM " + sel.dates.start + " THRU " + sel.dates.end;
  auto header = [&] {
    if (report.page() == 1) {
      report.put(FNCENTER(who, kWidth));
      report.put(FNCENTER(when, kWidth));
    } else {
      pageNumberLine(report);
    }
    report.put();
    report.put();
    report.put(kClerkHeads);
    report.put(report.rule(kWidth));
    report.startCount(0);
  };
  report.firstHeading(kSelectedInvoicesTitle);
  report.setPageHeader(header);
  header();
  double cost = 0, profit = 0, amount = 0, paid = 0, balance = 0;
  long count = 0;
  for (long n = 1; n <= files.receiptCount; ++n) {
    // Comes before the filters so that a long run of receipts that do not match can still be
    // stopped.
    report.checkStop();
    const RCPTREC r = files.receipt(n);
    // Either salesperson is enough, so a receipt shared by two clerks shows in both clerks'
    // reports with its full amounts.
    if (r.clerk1 != sel.clerk && r.clerk2 != sel.clerk) continue;
    if (!sel.dates.holds(dayKeyOf(receiptDate(r, n))) || voided(r)) continue;
    const CostAndAmount c = costAndAmount(files, r, withTax);
    // Paid and balance come from the invoice total even when tax is left out. Amount then need not
    // equal paid plus balance: 200.00 can stand beside 100.00 and 112.00.
    const double p = r.total - r.balanceDue;
    report.line(receiptNumberText(n) + "  " + receiptDate(r, n) + " " + money(c.cost) + "  " +
                money(c.amount - c.cost) + "  " + money(c.amount) + " " + money(p) + " " +
                money(r.balanceDue));
    cost += c.cost;
    profit += c.amount - c.cost;
    amount += c.amount;
    paid += p;
    balance += r.balanceDue;
    ++count;
  }
  for (int col : {21, 34, 47, 59, 71}) {
    report.tab(col);
    report.text(report.rule(9));
  }
  report.endLine();
  report.text("GRAND TOTALS");
  const double sums[] = {cost, profit, amount, paid, balance};
  // Each amount starts two columns before its rule above, as in listingTotals; the order must
  // match sums.
  const int cols[] = {19, 32, 45, 57, 69};
  for (int i = 0; i < 5; ++i) {
    report.tab(cols[i]);
    report.text(money(sums[i]));
  }
  report.endLine();
  report.put();
  report.countLine(count);
}

void invoicesWithBalances(InvoiceReport& report, InvoiceFiles& files, bool unpaidCodOnly) {
  const std::string asOf = "AS OF " + report.frame().platform.clock.dateText();
  auto header = [&] {
    if (report.page() == 1) {
      report.put(FNCENTER(asOf, kWidth));
      report.put();
    } else {
      pageNumberLine(report);
    }
    report.put();
    report.put(kBalanceHeads);
    report.put(report.rule(kWidth));
    report.startCount(0);
  };
  report.setLimits({50, 55});
  report.firstHeading(unpaidCodOnly ? kUnpaidCodTitle : kBalancesTitle);
  report.setPageHeader(header);
  header();
  double total = 0, balance = 0;
  long count = 0;
  for (long n = 1; n <= files.receiptCount; ++n) {
    const RCPTREC r = files.receipt(n);
    // A balance within one cent of zero counts as settled. Larger negative balances stay in, so
    // -0.02 is listed and lowers the total.
    if (r.balanceDue <= 0.01 && r.balanceDue >= -0.01) continue;
    // A basis of 1 or less is ruled out before any setting is read; above that, the setting at the
    // base plus the basis decides.
    if (unpaidCodOnly && (r.paymentBasis <= 1 ||
                          !files.setting(kPaymentBasisBase + r.paymentBasis).isCashOnDelivery())) {
      continue;
    }
    const std::string date = receiptDate(r, n);
    std::string name = "CASH SALE           ";
    std::string phone = "(000) 000-0000";
    long account = 0;
    if (!r.isCashSale()) {
      account = basic::recordNumberOf(r.customer);
      const CUSREC c = files.customer(account);
      name = FNUCASE(c.name).substr(0, 20);
      phone = c.telephone.substr(0, 14);
    }
    // The year is cut to two digits: characters 0 to 5 and 8 to 9 of 01-12-1991 give 01-12-91. The
    // amounts then start at column 58, where the totals are placed too.
    report.line(receiptNumberText(n) + " " + date.substr(0, 6) + date.substr(8, 2) + " " +
                receiptNumberText(account) + " " + name + " " + phone + " " +
                money(r.total, kShortMoney) + "  " + money(r.balanceDue, kShortMoney));
    total += r.total;
    balance += r.balanceDue;
    ++count;
  }
  report.tab(58);
  report.text(report.rule(10) + "  " + report.rule(10));
  report.endLine();
  report.tab(50);
  report.text("TOTALS");
  report.tab(58);
  report.text(money(total, kShortMoney) + "  " + money(balance, kShortMoney));
  report.endLine();
  report.put();
  report.countLine(count);
}

}  // namespace korvu
