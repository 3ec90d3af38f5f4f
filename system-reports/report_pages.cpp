/*
 * Writes a report through the channel that start opens and end closes, so headings, lines and form
 * feeds belong between those two calls. Once OPENOUT succeeds, start compares the output device
 * with "SCRN:" and keeps the answer in a flag; page breaks and the ending follow that flag.
 */
#include "system-reports/report_pages.h"

#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_file.h"
#include "frame/text_functions.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kReportWidth = 79;
constexpr int kWaitMessage = 28;
constexpr int kWaitRow = 24;
constexpr int kBlinkWhite = 15 + 16;
constexpr int kRed = 4;
constexpr const char* kWaitSign = " Wait... ";
constexpr const char* kEndText = "End Report ---- ";
constexpr char kFormFeed = '\f';

}  // namespace

bool ReportPages::start(std::string_view title) {
  if (!OPENOUT(frame_, printerDigit_, output_)) return false;
  onScreen_ = frame_.context.outdev == "SCRN:";
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  if (onScreen_) {
    clearScreen();
  } else {
    s.color(kBlinkWhite, kRed);
    s.printAt(header::kRow, header::kModuleCol, kWaitSign);
    std::string text;
    frame_.guard([&] { text = messageRecordText(frame_.messages(), kWaitMessage); });
    s.color(15, 0);
    s.printAt(kWaitRow, 2, text);
    p.sound.tone(kTone, 1);
  }
  heading(title);
  return true;
}

void ReportPages::clearScreen() {
  Screen& s = frame_.platform.screen;
  s.color(7, 0);
  s.cls();
}

void ReportPages::newPage(std::string_view title) {
  if (onScreen_) {
    clearScreen();
  } else {
    formFeed();
  }
  heading(title);
}

void ReportPages::heading(std::string_view title) {
  // A 15-character name gets (79 - 15) / 2 = 32 blanks on each side.
  line(FNCENTER(company_, kReportWidth));
  line(FNCENTER(title, kReportWidth));
  line(" ");
}

void ReportPages::line(std::string_view text) {
  frame_.guard([&] { output_.channel.out().printLine(text); });
}

void ReportPages::formFeed() {
  // A report can ask for a form feed without knowing its device: on the screen nothing happens.
  if (onScreen_) return;
  frame_.guard([&] { output_.channel.out().raw(std::string(1, kFormFeed)); });
}

void ReportPages::pressAnyKey() {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  s.color(15, 0);
  s.printAt(25, 1, std::string(Screen::kCols - 1, ' '));
  s.printAt(25, 2, kPressAnyKeyText);
  p.sound.tone(kTone, 1);
  // Flushed after the prompt is up, so a key typed during the report can't dismiss the last page
  // unread.
  p.keyboard.flush();
  p.keyboard.wait();
}

void ReportPages::end() {
  if (onScreen_) {
    frame_.guard([&] { output_.channel.close(); });
    pressAnyKey();
    return;
  }
  line(" ");
  line(kEndText + frame_.platform.clock.timeText());
  // Comes after the closing line, so the next report starts on a fresh sheet.
  formFeed();
  frame_.guard([&] { output_.channel.close(); });
}

}  // namespace korvu
