#include "accounting-reports/report_run.h"

#include <optional>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "inventory/date_key.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kWidth = 79;
constexpr int kWaitMessage = 28;

}  // namespace

void putAt(std::string& line, int column, std::string_view value) {
  const std::size_t at = static_cast<std::size_t>(column - 1);
  if (line.size() < at) line.resize(at, ' ');
  line += value;
}

std::string shortDate(const std::string& date) {
  return date.substr(0, 6) + (date.size() >= 10 ? date.substr(8, 2) : std::string());
}

std::string ReportRun::fromLine(const std::string& start, const std::string& end, int pageColumn,
                                std::string_view pageMask, int page) {
  std::string l = "FROM " + shortDate(start) + " THRU " + shortDate(end);
  putAt(l, pageColumn, "PAGE " + basic::printUsing(pageMask, page));
  return l;
}

std::int16_t journalDateKey(std::string_view date) {
  if (date.size() < 10 || date[2] != '-' || date[5] != '-') return 0;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (date[i] < '0' || date[i] > '9') return 0;
  }
  const int year = std::stoi(std::string(date.substr(6, 4)));
  if (year < 1940 || year > 2100) return 0;
  return DATESERIAL(date.substr(0, 10));
}

bool ReportRun::run(int printerDigit, const std::function<void()>& body) {
  if (!OPENOUT(frame_, printerDigit, output_)) return false;
  onScreen_ = frame_.context.outdev == "SCRN:";
  try {
    body();
  } catch (const ReportStopped&) {
    line();
    raw("Report Terminated At Operator's Request\n");
  }
  end();
  return true;
}

void ReportRun::heading(std::string_view title, std::string_view subTitle) {
  Platform& p = frame_.platform;
  ++headings_;
  if (!onScreen_) {
    if (headings_ == 1) {
      MSGLINE(frame_, kWaitMessage);
      p.sound.tone(kTone, 1);
    }
  } else if (headings_ == 1) {
    p.screen.color(7, 0);
    p.screen.cls();
  }
  const std::string today = p.clock.dateText();
  line(FNCENTER(FNRTRIM(company_.substr(0, 30)), kWidth));
  line(FNCENTER(title, kWidth));
  if (!subTitle.empty()) line(FNCENTER(subTitle, kWidth));
  line(" ");
  line("AS OF " + today.substr(0, 2) + "/" + today.substr(3, 2) + "/" + today.substr(8, 2));
  line();
}

void ReportRun::line(std::string_view text) {
  frame_.guard([&] { output_.channel.out().printLine(text); });
}

void ReportRun::raw(std::string_view text) {
  frame_.guard([&] { output_.channel.out().print(text); });
}

void ReportRun::pageEnd() {
  if (onScreen_) {
    line();
    line();
  } else {
    raw("\f");
  }
}

void ReportRun::checkStop() {
  const std::optional<int> k = frame_.platform.keyboard.poll();
  if (k && *k == key::kEsc) throw ReportStopped{};
}

void ReportRun::clock() {
  if (onScreen_ && frame_.idle) frame_.idle();
}

long ReportRun::openCounted(std::optional<RecordFile>& file, std::string_view name,
                            std::size_t length) {
  frame_.guard([&] { file.emplace(frame_.platform.data(name), length); });
  long count = 0;
  MessageLock lock(frame_, 100);
  frame_.guard([&] { count = file->count(); });
  return count;
}

void ReportRun::end() {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  raw("\nEnd Report -------");
  line();
  line(" " + p.clock.timeText());
  if (onScreen_) {
    s.color(15, 0);
    s.printAt(25, 1, "SYSXXX:Press any key to continue" + std::string(20, ' '));
    p.sound.tone(kTone, 1);
    frame_.guard([&] { output_.channel.close(); });
    p.keyboard.flush();
    p.keyboard.wait();
  } else {
    raw("\f");
    frame_.guard([&] { output_.channel.close(); });
  }
  s.color(15, 0);
  s.printAt(25, 1, std::string(Screen::kCols, ' '));
  p.sound.tone(kTone, 1);
}

}  // namespace korvu
