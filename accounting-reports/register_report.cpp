/*
 * Reads an account's whole register into memory, has checkRegisterLines turn it into text for the
 * period, and writes that text page by page. printCheckRegister opens the output first and then
 * runs RegisterPrint inside ReportRun::run, which handles an Esc and the end of report. Page
 * breaks are made here from the run's line count, since no newPage callback is set.
 */
#include "accounting-reports/register_report.h"

#include <optional>
#include <vector>

#include "accounting-reports/report_run.h"
#include "frame/frame.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/chart.h"

namespace korvu {

namespace {

constexpr int kWidth = 79;
constexpr int kPageLines = 55;

class RegisterPrint {
 public:
  RegisterPrint(ReportRun& run, const RegisterHeading& heading, const RegisterPeriod& period)
      : run_(run), frame_(run.frame()), heading_(heading), period_(period) {}

  void print() {
    // Message 28 on paper, the screen cleared on the screen: once, before
    // the register is read.
    run_.startHeading();
    // Reading comes before the first page heading, so an Esc during it leaves only the termination
    // and end lines in the output.
    std::vector<CAREC> lines = readRegister();
    pageHeading();
    for (const std::string& l : checkRegisterLines(lines, period_)) {
      // The count starts at 11 after a heading and a page is full at 55, so 44 register lines fit
      // on each.
      run_.line(l);
      // The register starts its next page as soon as one is full.
      if (run_.lineCount >= kPageLines) {
        run_.pageEnd();
        pageHeading();
      }
    }
  }

 private:
  std::vector<CAREC> readRegister() {
    RecordFile reg = openReportFile(frame_, checkingRegisterFile(heading_.account), CAREC::kLength);
    const long count = countUnderLock(frame_, reg);
    std::vector<CAREC> lines;
    for (long n = 1; n <= count; ++n) {
      run_.checkStop();
      frame_.guard([&] { lines.push_back(CAREC::decode(reg.read(n))); });
    }
    return lines;
  }

  void pageHeading() {
    ++page_;
    run_.put(FNCENTER(run_.company(), kWidth));
    run_.put(FNCENTER("Checking Account Register", kWidth));
    run_.put(
        FNCENTER(std::to_string(heading_.account) + " " + FNRTRIM(heading_.accountName), kWidth));
    run_.put(
        FNCENTER("AS OF " + run_.asOfDate() + " AT " + frame_.platform.clock.timeText(), kWidth));
    run_.put(" ");
    run_.put(padToColumn("FROM " + period_.startText + " THRU " + period_.endText, 68) + "PAGE " +
             basic::printUsing("####", page_));
    run_.put(" ");
    run_.put(" ");
    run_.put("Trans Date  Transaction Information                      Amount       Balance");
    run_.put(std::string(76, '-'));
    run_.put(" ");
    // The eleven lines above go out through put, which does not count them; adding or removing one
    // means changing this number.
    run_.lineCount = 11;
  }

  ReportRun& run_;
  Frame& frame_;
  // Both are references to the caller's objects, which must outlive the print.
  const RegisterHeading& heading_;
  const RegisterPeriod& period_;
  int page_ = 0;
};

}  // namespace

bool printCheckRegister(Frame& frame, ReportOutput& output, int printerDigit,
                        const RegisterHeading& heading, const RegisterPeriod& period) {
  if (!OPENOUT(frame, printerDigit, output)) return false;
  ReportRun run(frame, output, heading.company);
  RegisterPrint print(run, heading, period);
  run.run([&] { print.print(); });
  return true;
}

}  // namespace korvu
