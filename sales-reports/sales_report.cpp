/*
 * Writes a report's frame around lines supplied by its callers. The order is open, heading, the
 * body through text, tab and put, then end, which closes the channel. `open` notes whether the
 * output is the screen, and heading and end follow that one flag. Output to the channel goes
 * through the frame's guard.
 */
#include "sales-reports/sales_report.h"

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kReportWidth = 79;
constexpr int kWaitMessage = 28;

}  // namespace

bool SalesReport::open() {
  // On a refusal `onScreen_` is left as it was and the caller must print nothing.
  if (!OPENOUT(frame_, printerDigit_, output_)) return false;
  onScreen_ = frame_.context.outdev == "SCRN:";
  return true;
}

void SalesReport::heading(std::string_view title) {
  Screen& s = frame_.platform.screen;
  if (onScreen_) {
    s.color(7, 0);
    s.cls();
    s.color(frame_.context.screenColor(), 0);
  } else {
    MSGLINE(frame_, kWaitMessage);
    frame_.platform.sound.tone(kTone, 1);
  }
  companyLines(title);
}

void SalesReport::companyLines(std::string_view title) {
  // Trailing blanks go first; counted in the width, they would push the name to the left of
  // centre.
  put(FNUCASE(FNCENTER(FNRTRIM(company_), kReportWidth)));
  put(FNCENTER(title, kReportWidth));
}

void SalesReport::text(std::string_view t) {
  frame_.guard([&] { output_.channel.out().print(t); });
}

void SalesReport::tab(int column) {
  frame_.guard([&] { output_.channel.out().tab(column); });
}

void SalesReport::put(std::string_view t) {
  frame_.guard([&] { output_.channel.out().printLine(t); });
}

std::string SalesReport::rule(int n, char c) const {
  return FNTOPRINT(std::string(static_cast<std::size_t>(n), c), frame_.context);
}

// Acts on the screen itself, not on the output channel, even when the report goes to paper.
void SalesReport::color(int fg, int bg) {
  frame_.platform.screen.color(fg, bg);
}

void SalesReport::clearDateRows() {
  Screen& s = frame_.platform.screen;
  s.color(7, 0);
  s.printAt(21, 26, std::string(35, ' '));
  s.printAt(22, 26, std::string(35, ' '));
}

void SalesReport::end(bool formFeed) {
  Platform& p = frame_.platform;
  if (!onScreen_) put();
  put(" ");
  put("End Report ---- " + p.clock.timeText());
  if (onScreen_) {
    showMessageText(frame_, "SYSXXX:Press any key to continue");
    p.sound.tone(kTone, 1);
    frame_.guard([&] { output_.channel.close(); });
    // Drops keys typed while the report was running, so that one of them does not dismiss the page
    // before it is read.
    p.keyboard.flush();
    p.keyboard.wait(frame_.idle);
  } else {
    // The form feed has to be written while the channel is still open.
    if (formFeed) text("\f");
    frame_.guard([&] { output_.channel.close(); });
  }
  showMessageText(frame_, "");
}

}  // namespace korvu
