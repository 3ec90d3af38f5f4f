/*
 * Prints the purchase lines whose date key lies within a period, then their total.
 * printMerchandisePurchased opens the output, and MerchandisePrint goes through the file once in
 * record order, handing its lines to ReportRun, which calls back for a heading when a page is
 * full.
 */
#include "accounting-reports/merchandise_report.h"

#include "accounting-reports/report_run.h"
#include "accounting-reports/report_text.h"
#include "frame/frame.h"
#include "frame/report_output.h"
#include "platform/basic_numbers.h"
#include "records/date_key.h"
#include "records/merchandise_purchased.h"

namespace korvu {

namespace {

constexpr int kPageLines = 57;
constexpr const char* kMoney = "$###,###.##";

class MerchandisePrint {
 public:
  MerchandisePrint(ReportRun& run, const RegisterPeriod& period)
      : run_(run), frame_(run.frame()), period_(period) {}

  void print() {
    RecordFile file = openReportFile(frame_, kMerchandisePurchasedFile, MPAREC::kLength);
    heading();
    run_.pageLines = kPageLines;
    // The first heading is printed directly above; later ones come through this hook. It captures
    // this, so the MerchandisePrint must live as long as lines are being printed.
    run_.newPage = [this] { heading(); };
    const long count = countUnderLock(frame_, file);
    double total = 0;
    for (long n = 1; n <= count; ++n) {
      run_.checkStop();
      MPAREC r;
      double amount = 0;
      frame_.guard([&] {
        r = MPAREC::decode(file.read(n));
        amount = r.amountValue(n);
      });
      // A line without a date (key 0) belongs to no period.
      const std::int16_t key = DATESERIAL(r.date);
      // Both ends of the period are included.
      if (key == 0 || key < period_.startKey || key > period_.endKey) continue;
      run_.line(r.date + std::string(8, ' ') + r.vendor + std::string(8, ' ') + r.vendorName +
                std::string(7, ' ') + basic::printUsing(kMoney, amount));
      total += amount;
    }
    run_.line(std::string(69, ' ') + "==========");
    // 61 blanks, the 7 of the label and the 11 of the money mask end at column 79, under the rule
    // of 69 + 10.
    run_.line(std::string(61, ' ') + "TOTAL  " + basic::printUsing(kMoney, total));
  }

 private:
  void heading() {
    run_.pageHeading("Merchandise Purchased");
    // page_ starts at 0 and is raised before use, so the first heading shows page 1.
    run_.put(fromLine(period_.startText, period_.endText, 71, "####", ++page_));
    run_.put(" ");
    run_.put("   DATE           VEN #        VENDOR NAME                               AMOUNT");
    run_.put(std::string(79, '-'));
    run_.put(" ");
    run_.lineCount = 10;
  }

  ReportRun& run_;
  Frame& frame_;
  const RegisterPeriod& period_;
  int page_ = 0;
};

}  // namespace

bool printMerchandisePurchased(Frame& frame, ReportOutput& output, int printerDigit,
                               const std::string& company, const RegisterPeriod& period) {
  // Opening comes first, so a refusal returns before a ReportRun exists.
  if (!OPENOUT(frame, printerDigit, output)) return false;
  ReportRun run(frame, output, company);
  MerchandisePrint print(run, period);
  run.run([&] { print.print(); });
  return true;
}

}  // namespace korvu
