/*
 * Prints the item lines of a range of receipts, or just those with a negative quantity.
 * invoiceLineItems draws the first heading, registers the same heading function for later pages,
 * then goes receipt by receipt and line by line, with itemLineText turning an item record into its
 * columns. The heading has to be registered before the loop, since the report breaks pages while
 * lines go out.
 */
#include "invoice-reports/line_items.h"

#include <string>

#include "frame/frame.h"
#include "frame/text_functions.h"
#include "invoice-reports/menu_screen.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {

constexpr int kWidth = 79;
constexpr const char* kHeads =
    "INV NO  SKU #  CLS  ITM DESCRIPTION  SC  QTY EA  IN    PRICE EACH    EXT AMOUNT";
constexpr const char* kMask = "###,###.##";

// Takes out one comma before basic::val reads the price: 1,234.50 becomes 1234.50. Text without a
// comma comes back unchanged.
std::string withoutFirstComma(std::string t) {
  const std::size_t at = t.find(',');
  if (at != std::string::npos) t.erase(at, 1);
  return t;
}

}  // namespace

std::string itemLineText(const ITMREC& line) {
  const ItemLineColumns c = line.columns();
  return c.item + "  " + c.itemClass + " " + FNUCASE(c.description) + "  " + c.code + "  " +
         c.quantity + "  " + c.unit + "    " +
         money(basic::val(withoutFirstComma(c.unitPrice)), kMask) + "    " +
         money(basic::val(line.extendedAmount), kMask);
}

void invoiceLineItems(InvoiceReport& report, InvoiceFiles& files, const NumberRange& range,
                      bool returnsOnly) {
  const char* title = returnsOnly ? kReturnsTitle : kLineItemsTitle;
  const std::string reflecting =
      "REFLECTING INVOICES" + numberText(range.start) + " THRU" + numberText(range.end);
  // The page number is raised before each header: the first page is 1.
  bool first = true;
  // Holds title, reflecting and first by reference, so the report may call it only while this
  // function runs. The first call skips waitSign because it has been called just before.
  auto header = [&] {
    if (!first) report.waitSign();
    first = false;
    report.companyHeading(title);
    report.put(FNCENTER(reflecting, kWidth));
    report.put();
    report.put();
    report.put(kHeads);
    report.put(report.rule(kWidth));
    report.startCount(7);
  };
  report.setCountOnScreen(false);
  report.waitSign();
  header();
  report.setPageHeader(header);

  for (long n = range.start; n <= range.end; ++n) {
    const RCPTREC r = files.receipt(n);
    const InvoiceFiles::LineRange lines = files.lineRange(r);
    bool numberShown = false;
    for (long l = lines.first; l <= lines.last; ++l) {
      report.checkStop();
      const ITMREC line = files.itemLine(l);
      if (returnsOnly) {
        // A quantity of zero is not a return. Return lines each carry the receipt number, even
        // when several belong to one receipt.
        if (basic::val(line.columns().quantity) >= 0) continue;
        report.text(basic::printUsing("######", static_cast<double>(n)) + "  ");
      } else if (!numberShown) {
        report.text(basic::printUsing("######", static_cast<double>(n)) + "  ");
        numberShown = true;
      } else {
        // Six digits and two spaces fill columns 1 to 8, so unnumbered lines start at column 9 to
        // stay aligned.
        report.tab(9);
      }
      report.line(itemLineText(line));
    }
    if (lines.cut) {
      report.checkStop();
      report.text(basic::printUsing("######", static_cast<double>(n)) + "  ");
      report.line(kLinesPastEndText);
    }
  }
  if (!report.onScreen()) {
    Screen& s = report.frame().platform.screen;
    s.color(0, report.frame().context.screenColor());
    s.printAt(3, 70, invoice_menu::kModuleText);
    clearPromptRows(s, 21, 26);
  }
}

}  // namespace korvu
