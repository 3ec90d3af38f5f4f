/*
 * Prints the invoices and payments of each employee in the print range, then a page of grand
 * totals. The line method tries each journal record as the header of a transaction, reads its
 * receipt, walks the group for money and commission, and prints one detail line; for a payment it
 * gets the commission from the invoice's group through the month index. pageHead resets the line
 * counter that line() raises and tests to break pages. paymentsScan supplies the records to scan,
 * from 1 on unless it is empty.
 */
#include "commission/payments.h"

#include <algorithm>
#include <string>

#include "commission/month_index.h"
#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "records/date_key.h"
#include "records/employee.h"
#include "records/journal.h"
#include "records/receipt.h"

namespace korvu {

namespace {

// The counter starts at the 9 heading lines, so a page breaks after 14 detail lines on the screen
// and after 45 on paper.
constexpr int kScreenLines = 23;
constexpr int kPaperLines = 54;
constexpr int kHeadLines = 9;
constexpr int kRuleWidth = 79;
constexpr const char* kCashAccount = "1000";
constexpr const char* kCommissionAccount = "6020";
constexpr const char* kPressKey = "Press any key to continue.....";
constexpr const char* kLineMask =
    "##### \\      \\  ##,###.##  ##,###.##  ##,###.##  \\      \\  ##,###.##  ##,###.##";
constexpr const char* kTotalsMask =
    " ### \\               \\    ###,###.## ###,###.##                      ###,###.##";

// Both helpers rely on fixed places in mm-dd-yyyy: the month at 0, the four-digit year at 6.
int monthOf(const std::string& mmddyyyy) {
  return static_cast<int>(basic::val(mmddyyyy.substr(0, 2)));
}
int yearOf(const std::string& mmddyyyy) {
  return static_cast<int>(basic::val(mmddyyyy.substr(6, 4)));
}

// The same sums serve one employee and the whole report; run() adds each employee's into the grand
// ones.
struct Totals {
  long count = 0;
  double commission = 0;
  double payment = 0;
  double earned = 0;
  void add(const Totals& o) {
    count += o.count;
    commission += o.commission;
    payment += o.payment;
    earned += o.earned;
  }
};

// What one transaction group says for an employee.
struct Group {
  double payment = 0;
  double commission = 0;
};

class PaymentsReport {
 public:
  PaymentsReport(CommissionReport& report, const std::string& company, const PaymentFiles& files,
                 const PrintSpec& spec, JournalScan scan)
      : report_(report),
        frame_(report.frame()),
        p_(report.frame().platform),
        company_(company),
        files_(files),
        spec_(spec),
        scan_(scan),
        startKey_(DATESERIAL(report.dates().start)),
        endKey_(DATESERIAL(report.dates().end)) {
    // Taken once, this count bounds the scan and the group walks, so journal lines appended while
    // the report runs are not read by them.
    frame_.guard([&] { journalCount_ = files_.journal.count(); });
  }

  void run() {
    Totals grand;
    for (long e = spec_.first; e <= spec_.last; ++e) {
      std::vector<std::uint8_t> bytes;
      frame_.guard([&] { bytes = files_.employees.read(e); });
      // Must come before pageHead, which prints the employee's name from this member.
      employee_ = EMPREC::decode(bytes);
      if (report_.onScreen()) clearScreen();
      Totals totals;
      pageHead(e);
      for (long r = scan_.first; r <= std::min(scan_.last, journalCount_); ++r) line(e, r, totals);
      totalsLines(totals);
      grand.add(totals);
      // The last employee's page is left open here and closed after the loop, so the grand totals
      // still begin on a page of their own without an empty page before them.
      if (e != spec_.last) pageEnd();
    }
    pageEnd();
    report_.line("                             G R A N D   T O T A L S");
    totalsLines(grand);
    report_.line("End Report ----");
    report_.line(" " + p_.clock.timeText());
    pageEnd();
  }

 private:
  GLAREC journalLine(long r) {
    GLAREC g;
    frame_.guard([&] { g = GLAREC::decode(files_.journal.read(r)); });
    return g;
  }

  void clearScreen() {
    p_.screen.color(7, 0);
    p_.screen.cls();
  }
  // The end of a page: on the screen a key and a cleared screen, on paper
  // a form feed.
  void pageEnd() {
    if (report_.onScreen()) {
      report_.text(kPressKey);
      p_.keyboard.wait();
      clearScreen();
    } else {
      report_.raw("\f");
    }
  }

  void pageHead(long e) {
    ++page_;
    const std::string time = p_.clock.timeText().substr(0, 5);
    report_.line(basic::printUsingList(
        "                        \\                            \\               \\   \\ ###",
        {company_, "Page:", static_cast<double>(page_)}));
    report_.line("                       COMMISSIONS BY PAYMENTS RECEIVED");
    report_.line(basic::printUsingList(
        "                    \\              \\ ##  \\   \\ \\                            \\",
        {"Employee Number:", static_cast<double>(e), "Name:", employee_.name}));
    report_.line(
        basic::printUsingList("                        \\  \\ \\        \\ \\  \\ \\        \\",
                              {"FROM", report_.dates().start, "THRU", report_.dates().end}));
    report_.line(
        basic::printUsingList("                           \\   \\ \\        \\ \\\\ \\   \\",
                              {"AS OF", p_.clock.dateText(), "AT", time}));
    report_.line();
    report_.line("Inv # Invoice     Total      Total     Payment   Payment    Invoice    Comm. on");
    report_.line("       Date       Amount     Comm.      Amount    Date      Balance    Payment ");
    report_.line(report_.rule(kRuleWidth));
    // Matches the nine lines printed above; a line added to the heading has to be added to
    // kHeadLines as well.
    lines_ = kHeadLines;
  }

  // The group headed at record `header`: its money received and the
  // commission line of employee `e`. A group ends at its trailer, at the
  // next header (a transaction cut short) or at the journal's end.
  Group walk(long header, long e) {
    Group g;
    // Starts behind the header, since a header record ends the walk.
    for (long r = header + 1; r <= journalCount_; ++r) {
      const GLAREC l = journalLine(r);
      if (l.isTrailer() || l.isHeader()) break;
      // Several cash lines in one group add up, so money received in parts counts in full.
      if (l.account == kCashAccount) {
        frame_.guard([&] { g.payment += l.amountValue(r); });
      } else if (l.account == kCommissionAccount &&
                 basic::val(l.reference.rest()) == static_cast<double>(e)) {
        frame_.guard([&] { g.commission = l.amountValue(r); });
      }
    }
    return g;
  }

  // The commission of employee `e` in the invoice group of receipt `n`,
  // found in the month of the receipt's date.
  double invoiceCommission(const RCPTREC& receipt, long n, long e) {
    ReceiptDate d;
    frame_.guard([&] { d = receipt.receiptDate(n); });
    // Without a month there is nothing to look up in the index, and the payment is reported with
    // no commission.
    if (d.month == 0) return 0;
    const MonthRange range = GLINDEX(frame_, files_.journal, d.month, d.year);
    if (range.empty()) return 0;
    // The month index may already know lines appended after journalCount_ was taken, hence the
    // upper bound.
    for (long r = std::max(range.first, 1L); r <= std::min(range.last, journalCount_); ++r) {
      const GLAREC h = journalLine(r);
      if (h.account != marker::kInvoiceRegister || h.isVoided()) continue;
      // The receipt number decides, not the date, because the range can enclose lines of other
      // months. The first invoice header that matches is the one used.
      if (basic::recordNumberOf(basic::val(h.amount)) == n) return walk(r, e).commission;
    }
    return 0;
  }

  void line(long e, long r, Totals& totals) {
    const GLAREC h = journalLine(r);
    const bool invoice = h.account == marker::kInvoiceRegister;
    // Most records inside a group leave here or at the next tests, before the receipt file has to
    // be read.
    if (!invoice && h.account != marker::kReceivables) return;
    if (h.isVoided()) return;
    const long n = basic::recordNumberOf(basic::val(h.amount));
    if (n == 0) return;
    const std::int16_t key = DATESERIAL(h.date);
    // Both ends of the date range are included. The scan covers whole months, so this test takes
    // out the days before the start and after the end.
    if (key < startKey_ || key > endKey_) return;
    RCPTREC receipt;
    std::string invoiceDate;
    frame_.guard([&] {
      receipt = RCPTREC::decode(files_.receipts.read(n));
      invoiceDate = receipt.dateText(n);
    });
    // A receipt can name two clerks; it is listed under each of them that is in the print range.
    if (receipt.clerk1 != e && receipt.clerk2 != e) return;
    Group g = walk(r, e);
    // An invoice's own group gives both money and commission; for a payment, the commission found
    // in its group is replaced by the one from the invoice.
    if (!invoice) g.commission = invoiceCommission(receipt, n, e);
    // With a commission of 20.00 on a total of 200.00, a payment of 150.00 earns 20 / 200 x 150 =
    // 15.00. A total of 0 earns 0 instead of dividing by it.
    const double earned = receipt.total == 0 ? 0 : g.commission / receipt.total * g.payment;
    report_.line(basic::printUsingList(
        kLineMask, {static_cast<double>(n), shortDate(invoiceDate), receipt.total, g.commission,
                    g.payment, shortDate(h.date), receipt.balanceDue, earned}));
    ++lines_;
    ++totals.count;
    // A payment line shows the invoice's commission again, so only the invoice line adds it;
    // otherwise an invoice with one later payment would count twice.
    if (invoice) totals.commission += g.commission;
    totals.payment += g.payment;
    totals.earned += earned;
    if (lines_ >= (report_.onScreen() ? kScreenLines : kPaperLines)) {
      pageEnd();
      pageHead(e);
    }
  }

  // Closes both an employee's list and the report, with a singular label for a count of 1.
  void totalsLines(const Totals& t) {
    report_.line(report_.rule(kRuleWidth));
    report_.line(basic::printUsingList(
        kTotalsMask,
        {static_cast<double>(t.count), t.count == 1 ? "Payment/Invoice" : "Payments/Invoices",
         t.commission, t.payment, t.earned}));
    report_.line(report_.rule(kRuleWidth, static_cast<char>(205)));
  }

  CommissionReport& report_;
  Frame& frame_;
  Platform& p_;
  // The company, files and specification are held by reference and must outlive this object;
  // commissionsByPayments runs the report to its end before returning.
  const std::string& company_;
  const PaymentFiles& files_;
  const PrintSpec& spec_;
  JournalScan scan_;
  std::int16_t startKey_;
  std::int16_t endKey_;
  long journalCount_ = 0;
  // Holds the employee being printed and is replaced on each turn of the loop in run().
  EMPREC employee_;
  int page_ = 0;
  int lines_ = 0;
};

}  // namespace

JournalScan paymentsScan(Frame& frame, const RecordFile& journal, const CommissionDates& dates) {
  const MonthRange a = GLINDEX(frame, journal, monthOf(dates.start), yearOf(dates.start));
  const MonthRange b = GLINDEX(frame, journal, monthOf(dates.end), yearOf(dates.end));
  if (a.empty() && b.empty()) return {};
  long count = 0;
  frame.guard([&] { count = journal.count(); });
  // A month without lines leaves the scan open on its side: the months
  // between may still have lines.
  const long first = a.empty() ? 1 : std::min(a.first, b.empty() ? a.first : b.first);
  const long last = b.empty() ? count : std::max(a.last, b.last);
  return {std::max(first, 1L), last};
}

void commissionsByPayments(CommissionReport& report, const std::string& company,
                           const PaymentFiles& files, const PrintSpec& spec, JournalScan scan) {
  PaymentsReport payments(report, company, files, spec, scan);
  payments.run();
}

}  // namespace korvu
