/*
 * Prints one register line for each sales receipt of the period. The receipt file is read once
 * from record 1 to its count; each receipt is tested by date, its customer name is fetched only
 * once it is known to belong, and its total and balance due are added to the running sums. The
 * amount paid is worked out as total less balance, for a single line and for the totals alike.
 */
#include "accounting-reports/invoice_register.h"

#include "accounting-reports/report_run.h"
#include "frame/frame.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/customer.h"
#include "records/date_key.h"
#include "records/numeric_text.h"
#include "records/receipt.h"

namespace korvu {

namespace {

constexpr int kPageLines = 57;
constexpr int kFirstCount = 10;
constexpr const char* kMoney = "###,###.##";
constexpr const char* kTotal = "####,###.##";
constexpr const char* kTitle = "Invoice Register";

class InvoicePrint {
 public:
  InvoicePrint(ReportRun& run, const RegisterPeriod& period)
      : run_(run), frame_(run.frame()), period_(period) {}

  void print() {
    RecordFile receipts = openReportFile(frame_, kReceiptFile, RCPTREC::kLength);
    RecordFile customers = openReportFile(frame_, kCustomerFile, CUSREC::kLength);
    heading();
    run_.pageLines = kPageLines;
    // Later pages get their heading through this callback; the first one is printed by hand above.
    // The callback holds this, so run_ must not start a new page once this object is gone.
    run_.newPage = [this] { heading(); };
    const long count = countUnderLock(frame_, receipts);
    const int year = static_cast<int>(basic::val(period_.startText.substr(6, 4)));
    long listed = 0;
    double total = 0, balance = 0;
    for (long n = 1; n <= count; ++n) {
      run_.checkStop();
      RCPTREC r;
      std::string date;
      frame_.guard([&] {
        r = RCPTREC::decode(receipts.read(n));
        date = r.dateText(n);
      });
      const std::int16_t key = DATESERIAL(date);
      if (key < period_.startKey || key > period_.endKey) continue;
      // The key range alone does not admit a receipt: its year must match the starting date's too.
      // A period from 12-01-1991 to 01-31-1992 therefore lists December and leaves January out.
      if (static_cast<int>(basic::val(date.substr(6, 4))) != year) continue;
      const long account = r.isCashSale() ? kCashSaleAccount : basic::recordNumberOf(r.customer);
      std::string name;
      frame_.guard([&] { name = CUSREC::decode(customers.read(account)).name; });
      run_.line(invoiceRegisterLine(n, r, name));
      total += r.total;
      balance += r.balanceDue;
      ++listed;
    }
    run_.line("                                             ==========  ==========  ==========");
    run_.line(padToColumn(padToColumn(padToColumn(std::string(37, ' ') + "TOTALS", 45) +
                                          basic::printUsing(kTotal, total),
                                      57) +
                              basic::printUsing(kTotal, total - balance),
                          69) +
              basic::printUsing(kTotal, balance));
    run_.line(" ");
    run_.line(field::strWhole(listed) + " Invoices on this report");
  }

 private:
  void heading() {
    run_.pageHeading(kTitle);
    run_.put(padToColumn("FROM " + period_.startText + " THRU " + period_.endText, 71) + "PAGE " +
             basic::printUsing("####", ++page_));
    run_.put(" ");
    run_.put("Inv # Inv. Dated Timed Customer Name    ID # Inv. Total  Less  Paid  Inv.  Bal. ");
    run_.put("----- ---------- ----- ---------------- ---- ----------  ----------  ---------- ");
    // Set again at each heading, so every page counts its body lines from the same point.
    run_.lineCount = kFirstCount;
  }

  ReportRun& run_;
  Frame& frame_;
  const RegisterPeriod& period_;
  int page_ = 0;
};

}  // namespace

std::string invoiceRegisterLine(long n, const RCPTREC& r, const std::string& name) {
  // Cuts a long name to 15 characters and the resize below pads a short one, so the money columns
  // stay in place.
  std::string shown =
      FNUCASE(std::string_view(name).substr(0, std::min<std::size_t>(15, name.size())));
  shown.resize(15, ' ');
  // Adding 100 supplies the leading zero, and the last two digits are then taken: clerk 7 becomes
  // 107 and prints as SP07, clerk 12 becomes 112 and prints as SP12.
  const std::string clerk = field::strWhole(r.clerk1 + 100L);
  return receiptNumberText(n) + " " + r.dateText(n) + " " + receiptTimeText(r.time) + " " + shown +
         "  SP" + clerk.substr(clerk.size() - 2) + " " + basic::printUsing(kMoney, r.total) + "  " +
         basic::printUsing(kMoney, r.total - r.balanceDue) + "  " +
         basic::printUsing(kMoney, r.balanceDue);
}

bool printInvoiceRegister(Frame& frame, ReportOutput& output, int printerDigit,
                          const std::string& company, const RegisterPeriod& period) {
  if (!OPENOUT(frame, printerDigit, output)) return false;
  ReportRun run(frame, output, company);
  InvoicePrint print(run, period);
  run.run([&] { print.print(); });
  return true;
}

}  // namespace korvu
