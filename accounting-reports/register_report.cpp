#include "accounting-reports/register_report.h"

#include <optional>
#include <vector>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/chart.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kWidth = 79;
constexpr int kPageLines = 55;
constexpr int kWaitMessage = 28;

struct Stopped {};

class RegisterPrint {
 public:
  RegisterPrint(Frame& frame, ReportOutput& output, const RegisterHeading& heading,
                const RegisterPeriod& period)
      : frame_(frame), output_(output), heading_(heading), period_(period) {}

  void run() {
    onScreen_ = frame_.context.outdev == "SCRN:";
    Platform& p = frame_.platform;
    if (!onScreen_) {
      MSGLINE(frame_, kWaitMessage);
      p.sound.tone(kTone, 1);
    }
    try {
      std::vector<CAREC> lines = readRegister();
      pageHeading();
      for (const std::string& l : checkRegisterLines(lines, period_)) line(l);
    } catch (const Stopped&) {
      put("");
      text("Report Terminated At Operator's Request\n");
    }
    end();
  }

 private:
  std::vector<CAREC> readRegister() {
    std::optional<RecordFile> reg;
    frame_.guard([&] {
      reg.emplace(frame_.platform.data(checkingRegisterFile(heading_.account)), CAREC::kLength);
    });
    long count = 0;
    {
      MessageLock lock(frame_, 100);
      frame_.guard([&] { count = static_cast<long>(reg->size() / CAREC::kLength); });
    }
    std::vector<CAREC> lines;
    for (long n = 1; n <= count; ++n) {
      checkStop();
      frame_.guard([&] { lines.push_back(CAREC::decode(reg->read(n))); });
    }
    return lines;
  }

  void pageHeading() {
    Platform& p = frame_.platform;
    count_ = 0;
    ++page_;
    if (onScreen_ && page_ == 1) {
      p.screen.color(7, 0);
      p.screen.cls();
    }
    const std::string today = p.clock.dateText();
    const std::string asOf =
        today.substr(0, 2) + "/" + today.substr(3, 2) + "/" + today.substr(8, 2);
    put(FNCENTER(FNRTRIM(heading_.company.substr(0, 30)), kWidth));
    put(FNCENTER("Checking Account Register", kWidth));
    put(FNCENTER(std::to_string(heading_.account) + " " + FNRTRIM(heading_.accountName), kWidth));
    put(FNCENTER("AS OF " + asOf + " AT " + p.clock.timeText(), kWidth));
    put(" ");
    std::string from = "FROM " + period_.startText + " THRU " + period_.endText;
    from.resize(67, ' ');
    put(from + "PAGE " + basic::printUsing("####", page_));
    put(" ");
    put(" ");
    put("Trans Date  Transaction Information                      Amount       Balance");
    put(std::string(76, '-'));
    put(" ");
    count_ = 11;
  }

  void line(const std::string& l) {
    put(l);
    ++count_;
    if (count_ >= kPageLines) {
      pageEnd();
      pageHeading();
    }
  }

  void pageEnd() {
    if (onScreen_) {
      put("");
      put("");
    } else {
      text("\f");
    }
  }

  void checkStop() {
    const std::optional<int> k = frame_.platform.keyboard.poll();
    if (k && *k == key::kEsc) throw Stopped{};
  }

  void put(const std::string& t) {
    frame_.guard([&] { output_.channel.out().printLine(t); });
  }
  void text(const std::string& t) {
    frame_.guard([&] { output_.channel.out().print(t); });
  }

  void end() {
    Platform& p = frame_.platform;
    Screen& s = p.screen;
    text("\nEnd Report -------");
    put("");
    put(" " + p.clock.timeText());
    if (onScreen_) {
      s.color(15, 0);
      s.printAt(25, 1, "SYSXXX:Press any key to continue" + std::string(20, ' '));
      p.sound.tone(kTone, 1);
      frame_.guard([&] { output_.channel.close(); });
      p.keyboard.flush();
      p.keyboard.wait();
    } else {
      text("\f");
      frame_.guard([&] { output_.channel.close(); });
    }
    s.color(15, 0);
    s.printAt(25, 1, std::string(Screen::kCols, ' '));
    p.sound.tone(kTone, 1);
  }

  Frame& frame_;
  ReportOutput& output_;
  const RegisterHeading& heading_;
  const RegisterPeriod& period_;
  bool onScreen_ = false;
  int page_ = 0;
  int count_ = 0;
};

}  // namespace

bool printCheckRegister(Frame& frame, ReportOutput& output, int printerDigit,
                        const RegisterHeading& heading, const RegisterPeriod& period) {
  if (!OPENOUT(frame, printerDigit, output)) return false;
  RegisterPrint print(frame, output, heading, period);
  print.run();
  return true;
}

}  // namespace korvu
