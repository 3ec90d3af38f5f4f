/*
 * Runs a report body between opening and closing the output, on the screen or on paper, and keeps
 * its page and line counts. run() sets onScreen_ before the body starts, and the methods that
 * differ by device rely on it. Headings go through put(), text() and tab(), which leave the count
 * alone; body lines go through endLine(), which may start a new page or throw ReportStopped out of
 * the body. Writes to the channel are wrapped in the frame's guard.
 */
#include "invoice-reports/report_frame.h"

#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "invoice-reports/menu_screen.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kReportWidth = 79;
constexpr int kWaitMessage = 28;
constexpr int kBlinkWhite = 15 + 16;
constexpr int kRed = 4;
constexpr int kCompanyCol = 26;
constexpr int kPageCol = 71;
constexpr const char* kWaitSign = " Wait .. ";
constexpr const char* kEndText = "End Report ---- ";
constexpr char kRule = static_cast<char>(196);

}  // namespace

OutputChannel& InvoiceReport::out() {
  return output_.channel.out();
}

bool InvoiceReport::run(const std::function<void()>& body) {
  // A refused report returns before end(), so no closing text is written and no channel is closed
  // here.
  if (!OPENOUT(frame_, printerDigit_, output_)) return false;
  onScreen_ = frame_.context.outdev == "SCRN:";
  try {
    body();
  } catch (const ReportStopped&) {
    put();
    put(kReportStoppedText);
  }
  // Reached after a full report and after a stop alike, so a true result means the report was
  // opened, not that it was completed.
  end();
  return true;
}

void InvoiceReport::waitSign() {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  if (onScreen_) {
    s.color(7, 0);
    s.cls();
    return;
  }
  s.color(kBlinkWhite, kRed);
  // This covers the module text in the header; end() puts it back through showModuleText().
  s.printAt(header::kRow, header::kModuleCol, kWaitSign);
  MSGLINE(frame_, kWaitMessage);
  p.sound.tone(kTone, 1);
}

void InvoiceReport::companyHeading(std::string_view title) {
  tab(kCompanyCol);
  text(FNUCASE(FNRTRIM(company_)));
  tab(kPageCol);
  text("PAGE " + basic::printUsing("####", page_));
  put();
  put(FNCENTER(title, kReportWidth));
}

void InvoiceReport::firstHeading(std::string_view title) {
  waitSign();
  companyHeading(title);
}

void InvoiceReport::put(std::string_view t) {
  frame_.guard([&] { out().printLine(t); });
}

void InvoiceReport::text(std::string_view t) {
  frame_.guard([&] { out().print(t); });
}

void InvoiceReport::tab(int column) {
  frame_.guard([&] { out().tab(column); });
}

void InvoiceReport::endLine() {
  // The line is finished before the stop is looked for, so Esc never cuts a line in half.
  frame_.guard([&] { out().newLine(); });
  if (onScreen_ && !countOnScreen_) {
    checkStop();
    return;
  }
  ++count_;
  checkStop();
  const int limit = page_ == 1 ? limits_.firstPage : limits_.laterPages;
  // The break comes right after the line that reaches the limit: with a limit of 52, the 52nd line
  // starts page 2 at once, even if no counted line follows.
  if (count_ >= limit) newPage();
}

void InvoiceReport::line(std::string_view t) {
  text(t);
  endLine();
}

std::string InvoiceReport::printable(std::string_view t) const {
  return FNTOPRINT(t, frame_.context);
}

std::string InvoiceReport::rule(int n) const {
  return printable(std::string(static_cast<std::size_t>(n), kRule));
}

void InvoiceReport::newPage() {
  if (onScreen_) {
    frame_.guard([&] { out().raw("\n"); });
  } else {
    frame_.guard([&] { out().raw("\r\f"); });
  }
  ++page_;
  // The page is raised and the count cleared before the header runs, so the header prints the new
  // number and its own startCount() value stands.
  count_ = 0;
  if (header_) header_();
}

void InvoiceReport::checkStop() {
  const std::optional<int> k = frame_.platform.keyboard.poll();
  if (k && *k == key::kEsc) throw ReportStopped{};
}

void InvoiceReport::countLine(long n) {
  // The number gets STR$'s leading blank, as in " 1 Invoice on this report".
  put(basic::strSingle(static_cast<float>(n)) +
      (n == 1 ? " Invoice on this report" : " Invoices on this report"));
  if (!onScreen_) clearPromptRows(frame_.platform.screen, 22, 25);
}

void InvoiceReport::showModuleText() {
  Screen& s = frame_.platform.screen;
  s.color(0, frame_.context.screenColor());
  s.printAt(header::kRow, header::kModuleCol, invoice_menu::kModuleText);
}

void InvoiceReport::end() {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  put();
  put(kEndText + p.clock.timeText());
  if (onScreen_) {
    s.color(15, 0);
    s.printAt(25, 2, kReportPressAnyKey);
    p.sound.tone(kTone, 1);
    frame_.guard([&] { output_.channel.close(); });
    // Keys struck while the report ran are dropped, or one of them would dismiss the finished
    // screen at once.
    p.keyboard.flush();
    p.keyboard.wait();
    return;
  }
  showModuleText();
  // The form feed needs the channel still open, so the close follows it.
  frame_.guard([&] { out().raw("\r\f"); });
  frame_.guard([&] { output_.channel.close(); });
  clearInvoiceStatus(s);
  s.color(15, 0);
  s.printAt(25, 1, std::string(Screen::kCols, ' '));
  p.sound.tone(kTone, 1);
}

}  // namespace korvu
