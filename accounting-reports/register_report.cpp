#include "accounting-reports/register_report.h"

#include <optional>
#include <vector>

#include "accounting-reports/report_run.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/chart.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kWidth = 79;
constexpr int kPageLines = 55;
constexpr int kWaitMessage = 28;

class RegisterPrint {
 public:
  RegisterPrint(ReportRun& run, const RegisterHeading& heading, const RegisterPeriod& period)
      : run_(run), frame_(run.frame()), heading_(heading), period_(period) {}

  void run() {
    if (!run_.onScreen()) {
      MSGLINE(frame_, kWaitMessage);
      frame_.platform.sound.tone(kTone, 1);
    }
    std::vector<CAREC> lines = readRegister();
    pageHeading();
    for (const std::string& l : checkRegisterLines(lines, period_)) line(l);
  }

 private:
  std::vector<CAREC> readRegister() {
    std::optional<RecordFile> reg;
    const long count =
        run_.openCounted(reg, checkingRegisterFile(heading_.account), CAREC::kLength);
    std::vector<CAREC> lines;
    for (long n = 1; n <= count; ++n) {
      run_.checkStop();
      frame_.guard([&] { lines.push_back(CAREC::decode(reg->read(n))); });
    }
    return lines;
  }

  void pageHeading() {
    Platform& p = frame_.platform;
    count_ = 0;
    ++page_;
    if (run_.onScreen() && page_ == 1) {
      p.screen.color(7, 0);
      p.screen.cls();
    }
    const std::string today = p.clock.dateText();
    const std::string asOf =
        today.substr(0, 2) + "/" + today.substr(3, 2) + "/" + today.substr(8, 2);
    run_.line(FNCENTER(FNRTRIM(heading_.company.substr(0, 30)), kWidth));
    run_.line(FNCENTER("Checking Account Register", kWidth));
    run_.line(
        FNCENTER(std::to_string(heading_.account) + " " + FNRTRIM(heading_.accountName), kWidth));
    run_.line(FNCENTER("AS OF " + asOf + " AT " + p.clock.timeText(), kWidth));
    run_.line(" ");
    std::string from = "FROM " + period_.startText + " THRU " + period_.endText;
    putAt(from, 68, "PAGE " + basic::printUsing("####", page_));
    run_.line(from);
    run_.line(" ");
    run_.line(" ");
    run_.line("Trans Date  Transaction Information                      Amount       Balance");
    run_.line(std::string(76, '-'));
    run_.line(" ");
    count_ = 11;
  }

  void line(const std::string& l) {
    run_.line(l);
    ++count_;
    if (count_ >= kPageLines) {
      run_.pageEnd();
      pageHeading();
    }
  }

  ReportRun& run_;
  Frame& frame_;
  const RegisterHeading& heading_;
  const RegisterPeriod& period_;
  int page_ = 0;
  int count_ = 0;
};

}  // namespace

bool printCheckRegister(Frame& frame, ReportOutput& output, int printerDigit,
                        const RegisterHeading& heading, const RegisterPeriod& period) {
  ReportRun run(frame, output, heading.company);
  return run.run(printerDigit, [&] {
    RegisterPrint print(run, heading, period);
    print.run();
  });
}

}  // namespace korvu
