/*
 * Prints the receipts of a date range in sections, one per tax code and a last one for the goods
 * and services tax, then a recap page. The chains must be filled by buildTaxChains before the
 * report runs, as the code sections find their receipts only there; the last section scans all
 * receipts itself. Each section adds up its own figures, which the report then adds to the
 * recap's. A flag shared by the sections tells which one prints first.
 */
#include "invoice-reports/tax_codes.h"

#include <string>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "invoice-reports/listings.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr const char* kTaxHeads =
    "INV #   INV. DATED   CUSTOMER NAME    TOTAL W/O TAX   TAX CHARGED   TOTAL W/TAX";
constexpr const char* kGstHeads =
    "INV #   INV. DATED   CUSTOMER NAME    TOTAL W/O GST   GST CHARGED   TOTAL W/GST";
// Starts with a blank because the header joins the title directly to "TAX CODE".
constexpr const char* kGstName = " GST   CANADIAN G.S.T.";

// One receipt's three amounts in a section.
struct Amounts {
  double without = 0;
  double tax = 0;
  double with = 0;
};

// The record's salesTax includes its gst, and a code's section shows the tax without it. Total 115
// with salesTax 15 and gst 5 gives 100, 10 and 110 here, and 110, 5 and 115 in gstAmounts.
Amounts taxAmounts(const RCPTREC& r) {
  return {r.total - r.salesTax, r.salesTax - r.gst, r.total - r.gst};
}
Amounts gstAmounts(const RCPTREC& r) {
  return {r.total - r.gst, r.gst, r.total};
}

// A section (one tax code, or the goods and services tax) as it prints.
class Section {
 public:
  Section(InvoiceReport& report, InvoiceFiles& files, std::string title, const char* heads,
          bool& firstBlock)
      : report_(report),
        files_(files),
        title_(std::move(title)),
        heads_(heads),
        firstBlock_(firstBlock) {}

  // The first receipt prints the heading, so a section that gets none leaves no trace on paper. A
  // receipt with a customer number below 1 enters the count and the sums but has no line of its
  // own.
  void add(long n, const RCPTREC& r, const Amounts& a) {
    if (count_ == 0) start();
    ++count_;
    tax_ += a.tax;
    with_ += a.with;
    if (r.customer < 1) return;
    report_.line(receiptNumberText(n) + "   " + receiptDate(r, n) + "   " +
                 customerNameOf(files_, r, 15) + "    " + money(a.without) + "   " + money(a.tax) +
                 "   " + money(a.with));
  }

  void totals() {
    report_.line(std::string(38, ' ') + report_.rule(13) + "   " + report_.rule(11) + "   " +
                 report_.rule(11));
    report_.tab(8);
    report_.text(numberText(count_) + " Invoices Totalling");
    // The amount without tax is derived, not summed: both amount functions keep without = with -
    // tax for every receipt.
    const double sums[] = {with_ - tax_, tax_, with_};
    const int cols[] = {41, 55, 69};
    for (int i = 0; i < 3; ++i) {
      report_.tab(cols[i]);
      report_.text(money(sums[i]));
    }
    report_.endLine();
  }

  long count() const { return count_; }
  double tax() const { return tax_; }
  double with() const { return with_; }

 private:
  void header() {
    if (report_.page() > 1) pageNumberLine(report_);
    report_.put();
    report_.put();
    report_.put("TAX CODE" + title_);
    report_.put();
    report_.put(heads_);
    report_.put(report_.rule(79));
    report_.startCount(0);
  }
  void start() {
    // Set before the page is opened, so that it is headed by this section and not by the one
    // before. The report keeps a callback into this object, so the next section or the recap must
    // set its own before it opens a page.
    report_.setPageHeader([this] { header(); });
    if (firstBlock_) {
      firstBlock_ = false;
      header();
    } else {
      report_.newPage();
    }
  }

  InvoiceReport& report_;
  InvoiceFiles& files_;
  std::string title_;
  const char* heads_;
  bool& firstBlock_;
  long count_ = 0;
  double tax_ = 0;
  double with_ = 0;
};

// Splits a combined code's tax over the 13 settings just before it, in proportion to their rates:
// tax 9 over rates 4 and 2 gives 6 and 3. Settings with rate 0 are passed over, so when all are 0
// no line is printed and nothing is divided by zero.
void breakdown(InvoiceReport& report, InvoiceFiles& files, long code, double tax) {
  report.line();
  report.line();
  report.line("Sales Tax Breakdown");
  report.line();
  double sumRates = 0;
  for (long c = code - 13; c < code; ++c) sumRates += files.setting(c).taxRate();
  for (long c = code - 13; c < code; ++c) {
    const TDFREC t = files.setting(c);
    if (t.taxRate() == 0) continue;
    report.text(t.taxName());
    report.tab(25);
    report.line(money(tax * t.taxRate() / sumRates));
  }
  report.tab(25);
  report.line(report.rule(11));
  report.text(files.setting(code).taxName());
  report.tab(25);
  report.line(money(tax));
}

void screenPause(InvoiceReport& report) {
  if (!report.onScreen()) return;
  report.line();
  Frame& frame = report.frame();
  Screen& s = frame.platform.screen;
  s.color(15, 0);
  s.printAt(25, 2, "SYSXXX:Press any key to continue...");
  frame.platform.sound.tone(kTone, 1);
  // Drops keys typed ahead, which would otherwise end the pause at once.
  frame.platform.keyboard.flush();
  frame.platform.keyboard.wait();
}

}  // namespace

void buildTaxChains(Frame& frame, InvoiceFiles& files, TaxChains& chains) {
  Screen& s = frame.platform.screen;
  s.color(15, 0);
  s.printAt(25, 1, "Processing Invoice       OF " + numberText(files.receiptCount));
  for (long r = files.receiptCount; r >= 1; --r) {
    // Fills columns 20 to 24, the gap left before "OF". The counter goes up while the receipts go
    // down: of 300, receipt 300 shows as 1.
    s.printAt(25, 20, basic::printUsing("#####", static_cast<double>(files.receiptCount - r + 1)));
    chains.add(r, files.receipt(r).taxCode);
  }
}

void invoicesByTaxCode(InvoiceReport& report, InvoiceFiles& files, TaxChains& chains,
                       const DateRange& dates) {
  report.firstHeading(kTaxCodesTitle);
  bool firstBlock = true;
  long all = 0;
  double allTax = 0;
  double allWith = 0;
  for (long code = kFirstTaxCode; code <= kLastTaxCode; ++code) {
    const std::vector<long> receipts = chains.chain(code);
    if (receipts.empty()) continue;
    Section section(report, files, numberText(code) + "   " + files.setting(code).taxName(),
                    kTaxHeads, firstBlock);
    for (long n : receipts) {
      if (n < 1 || n > files.receiptCount) continue;
      const RCPTREC r = files.receipt(n);
      if (!dates.holds(dayKeyOf(receiptDate(r, n)))) continue;
      section.add(n, r, taxAmounts(r));
    }
    // A chain covers all dates, so it can hold receipts and still have none in the range.
    if (section.count() == 0) continue;
    section.totals();
    if (isCombinedTaxCode(code)) breakdown(report, files, code, section.tax());
    screenPause(report);
    all += section.count();
    allTax += section.tax();
    allWith += section.with();
  }

  Section gst(report, files, kGstName, kGstHeads, firstBlock);
  // Counted afresh in this pass, with the limits TaxChains::add uses, because chains.outside()
  // takes no account of the dates.
  long outside = 0;
  for (long n = 1; n <= files.receiptCount; ++n) {
    const RCPTREC r = files.receipt(n);
    if (!dates.holds(dayKeyOf(receiptDate(r, n)))) continue;
    if (r.taxCode < 0 || r.taxCode > kLastChainedCode) ++outside;
    if (r.gst > 0) gst.add(n, r, gstAmounts(r));
  }
  if (gst.count() > 0) {
    gst.totals();
    all += gst.count();
    allTax += gst.tax();
    allWith += gst.with();
  }

  // Replaces the last section's heading, so the recap page carries only the page number.
  report.setPageHeader([&] { pageNumberLine(report); });
  report.newPage();
  report.line();
  report.line("RECAP OF ALL " + FNLTRIM(numberText(all)) + " INVOICES");
  report.line();
  report.line("Total W/O Tax     $" + money(allWith - allTax));
  report.line("Sales Tax Charged $" + money(allTax));
  report.line("Total W/Sales Tax $" + money(allWith));
  if (outside > 0) {
    report.line();
    report.line(FNLTRIM(numberText(outside)) +
                " Invoices with a tax code outside the table, not listed");
  }
  report.put();
  report.countLine(all);
}

}  // namespace korvu
