/*
 * Walks the account numbers of the range, takes a receipt number out of each detail text in the
 * customer's history file and prints the receipts that pass the number, date and void checks. Each
 * printed receipt goes into the customer's sums, which are printed and then added to the grand
 * sums. The heading lambda is handed to the report for later pages and called once directly for
 * the first.
 */
#include "invoice-reports/customer_invoices.h"

#include <array>
#include <string>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "invoice-reports/listings.h"
#include "platform/basic_numbers.h"
#include "records/customer_history.h"

namespace korvu {

namespace {

constexpr int kWidth = 79;
constexpr const char* kHeads =
    "       INV #  INV. DATED  INV. COST  GR PROFIT  TOTAL AMT  LESS PAID  INV. BAL.";
constexpr const char* kMask = "###,###.##";
// Five amounts of ten characters with four blanks between them take 54 columns, so the figures run
// from column 26 to 79, the full width.
constexpr int kAmountsCol = 26;

struct Sums {
  std::array<double, 5> v{};  // cost, profit, amount, paid, balance
  void add(const Sums& o) {
    for (std::size_t i = 0; i < v.size(); ++i) v[i] += o.v[i];
  }
};

std::string amounts(const Sums& s) {
  std::string t;
  for (std::size_t i = 0; i < s.v.size(); ++i) {
    if (i > 0) t += " ";
    t += money(s.v[i], kMask);
  }
  return t;
}

// The 25 blanks put the first dash at column 26, under the amounts.
std::string sumsRule(const InvoiceReport& report) {
  std::string t(25, ' ');
  for (int i = 0; i < 5; ++i) t += report.rule(10) + " ";
  return t;
}

}  // namespace

long receiptOfHistoryDetail(const std::string& detail) {
  std::string d = detail;
  // Padding to 20 keeps each substr start below inside the text, since substr throws when it
  // starts past the end. A shorter detail just yields a blank or partial number field.
  d.resize(20, ' ');
  double n = 0;
  if (d.starts_with(history::kInvoice)) {
    n = basic::val(d.substr(10, 10));
  } else if (d.starts_with("BAL FWD   REF #")) {
    // The prefix is 15 characters long, so the number sits at offsets 15 to 19: "BAL FWD   REF #
    // 123" reads as 123.
    n = basic::val(d.substr(15, 5));
  } else if (d.starts_with(history::kOpeningBalance)) {
    n = basic::val(d.substr(14, 6));
  }
  return basic::recordNumberOf(n);
}

void customerInvoices(InvoiceReport& report, InvoiceFiles& files, const NumberRange& customers,
                      const DateRange& dates, bool withTax) {
  const std::string who =
      "CUSTOMERS" + numberText(customers.start) + " THRU" + numberText(customers.end);
  const std::string when = "FROM " + dates.start + " THRU " + dates.end;
  auto header = [&] {
    if (report.page() == 1) {
      report.put(FNCENTER(who, kWidth));
      report.put(FNCENTER(when, kWidth));
      report.put();
    } else {
      pageNumberLine(report);
    }
    report.put();
    report.put("CUSTOMER ACCOUNT AND NAME");
    report.put(kHeads);
    report.put(std::string(7, ' ') + report.rule(72));
    report.startCount(5);
  };
  report.firstHeading(kCustomerInvoicesTitle);
  report.setPageHeader(header);
  header();

  Frame& frame = report.frame();
  Sums grand;
  long count = 0;
  for (long account = customers.start; account <= customers.end; ++account) {
    report.line(receiptNumberText(account) + "  " + FNUCASE(files.customer(account).name));
    report.line();
    std::optional<RecordFile> hist;
    frame.guard([&] { hist.emplace(openHistory(frame.platform.dataDir, account)); });
    long lines = 0;
    frame.guard([&] { lines = hist->count(); });
    Sums sums;
    // Record 1 is the account's header, so details start at 2. A history with no details skips the
    // loop and still prints a totals line of zeros.
    for (long h = 2; h <= lines; ++h) {
      Bytes b;
      frame.guard([&] { b = hist->read(h); });
      const long n = receiptOfHistoryDetail(CHSREC::decode(b).detail);
      if (n < 1) continue;
      // Checked before the read below, because the number comes from another file and may lie past
      // the last receipt. The line is reported and left out of the sums and the count.
      if (n > files.receiptCount) {
        report.tab(8);
        report.line("INVOICE #" + numberText(n) + " IS NOT IN THE RECEIPT FILE");
        continue;
      }
      const RCPTREC r = files.receipt(n);
      if (!dates.holds(dayKeyOf(receiptDate(r, n)))) continue;
      if (r.soldTo.find(kVoidedMark) != std::string::npos) continue;
      const CostAndAmount c = costAndAmount(files, r, withTax);
      Sums one;
      // Order follows Sums. With cost 60, amount 100, receipt total 106 and balance due 26 the
      // line is 60, 40, 100, 80, 26: paid comes from the receipt total, so it need not agree with
      // the amount column.
      one.v = {c.cost, c.amount - c.cost, c.amount, r.total - r.balanceDue, r.balanceDue};
      report.tab(8);
      report.text(receiptNumberText(n) + "  " + receiptDate(r, n));
      report.tab(kAmountsCol);
      report.line(amounts(one));
      sums.add(one);
      ++count;
    }
    hist.reset();
    report.line(sumsRule(report));
    report.tab(19);
    report.text("TOTALS");
    report.tab(kAmountsCol);
    report.line(amounts(sums));
    report.line();
    grand.add(sums);
  }
  report.line(sumsRule(report));
  report.text("******  GRAND TOTALS");
  report.tab(kAmountsCol);
  report.line(amounts(grand));
  report.put();
  report.countLine(count);
}

}  // namespace korvu
