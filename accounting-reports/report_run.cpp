/*
 * Carries what the reports have in common: opening and counting record files, headings, paging,
 * the Esc test and the end of report. A report passes its body to run(), which calls end() after
 * it whether it finished or was stopped by checkStop. Counted lines go through line(), while put()
 * and text() write without counting; the output device, read once at construction, decides between
 * form feeds and screen handling.
 */
#include "accounting-reports/report_run.h"

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/report_output.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kWidth = 79;
constexpr int kWaitMessage = 28;
constexpr std::size_t kPageCol = 71;

}  // namespace

// The file is built inside the guarded call, hence the optional; value() throws if it is still
// empty afterwards.
RecordFile openReportFile(Frame& frame, std::string_view name, std::size_t recordLength) {
  Platform& p = frame.platform;
  std::optional<RecordFile> file;
  frame.guard([&] { file.emplace(p.data(name), recordLength, OpenMode::Random, p.sys); });
  return std::move(file.value());
}

long countUnderLock(Frame& frame, const RecordFile& file) {
  long count = 0;
  MessageLock lock(frame, 100);
  frame.guard([&] {
    // Whole division, so an incomplete record at the end of the file is not counted.
    count = static_cast<long>(file.size() / static_cast<std::int64_t>(file.recordLength()));
  });
  return count;
}

std::string padToColumn(std::string text, std::size_t column) {
  // Columns count from 1: for column 71 the text is filled to 70 characters and the next one lands
  // on 71. Longer text is kept uncut, and column must be at least 1 because the subtraction is
  // unsigned.
  if (text.size() < column - 1) text.resize(column - 1, ' ');
  return text;
}

ReportRun::ReportRun(Frame& frame, ReportOutput& output, std::string company)
    : frame_(frame),
      output_(output),
      company_(std::move(company)),
      onScreen_(frame.context.outdev == "SCRN:") {}

void ReportRun::run(const std::function<void()>& body) {
  try {
    body();
  } catch (const ReportStopped&) {
    put("");
    text("Report Terminated At Operator's Request\n");
  }
  end();
}

// On paper the wait message and tone come with every heading; on the screen only the first one
// clears, so later pages scroll on below.
void ReportRun::startHeading() {
  ++headings_;
  if (!onScreen_) {
    MSGLINE(frame_, kWaitMessage);
    frame_.platform.sound.tone(kTone, 1);
  } else if (headings_ == 1) {
    frame_.platform.screen.color(7, 0);
    frame_.platform.screen.cls();
  }
}

// With a page number the date and number share one line; without one the date is followed by an
// empty line. A subtitle adds another, which callers must allow for in their line count.
void ReportRun::pageHeading(std::string_view title, std::optional<int> page,
                            std::string_view subtitle) {
  startHeading();
  put(FNCENTER(company(), kWidth));
  put(FNCENTER(title, kWidth));
  if (!subtitle.empty()) put(FNCENTER(subtitle, kWidth));
  put(" ");
  const std::string asOf = "AS OF " + asOfDate();
  if (page) {
    put(padToColumn(asOf, kPageCol) + "PAGE " + basic::printUsing("####", *page));
  } else {
    put(asOf);
    put("");
  }
}

void ReportRun::pageEnd() {
  if (onScreen_) {
    put("");
    put("");
  } else {
    text("\f");
  }
}

// Leaves by exception, so a report can be stopped from any depth of its body; run() catches it.
void ReportRun::checkStop() {
  const std::optional<int> k = frame_.platform.keyboard.poll();
  if (k && *k == key::kEsc) throw ReportStopped{};
}

void ReportRun::end() {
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
    // Keys typed ahead are dropped first, so that the prompt really waits for a new one.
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

void ReportRun::line(std::string_view t) {
  // The break comes before the line that would not fit, so a page that ends exactly full is not
  // followed by an empty one.
  if (pageLines > 0 && lineCount >= pageLines && newPage) {
    pageEnd();
    newPage();
  }
  put(t);
  ++lineCount;
}

void ReportRun::put(std::string_view t) {
  frame_.guard([&] { output_.channel.out().printLine(t); });
}

void ReportRun::text(std::string_view t) {
  frame_.guard([&] { output_.channel.out().print(t); });
}

std::string ReportRun::asOfDate() const {
  const std::string today = frame_.platform.clock.dateText();
  // Takes month, day and the last two digits of the year: 06-30-1991 becomes 06/30/91.
  return today.substr(0, 2) + "/" + today.substr(3, 2) + "/" + today.substr(8, 2);
}

std::string ReportRun::company() const {
  return FNRTRIM(std::string_view(company_).substr(0, std::min<std::size_t>(30, company_.size())));
}

}  // namespace korvu
