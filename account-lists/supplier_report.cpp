/*
 * Writes a supplier report to the output OPENOUT set up, under the page heading of its style. open
 * comes first: it settles whether the report is on the screen, and announce, the consignor heading
 * and end branch on that. Each heading also sets the line count that layouts carry on from. Text,
 * tabs and lines go out under the trap one write at a time, and end or close finally closes the
 * channel.
 */
#include "account-lists/supplier_report.h"

#include <cstdio>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kWaitMessage = 28;
constexpr int kCompanyWidth = 30;
constexpr int kPageWidth = 79;

}  // namespace

bool SupplierReport::open() {
  if (!OPENOUT(frame_, printerDigit_, output_)) return false;
  // Has to be set before announce, which picks screen or paper by it.
  onScreen_ = frame_.context.outdev == "SCRN:";
  // A consignor report announces in its heading instead, so on the screen each of its headings
  // starts on a cleared screen.
  if (style_ == ReportStyle::Vendor) announce();
  return true;
}

void SupplierReport::announce() {
  Screen& s = frame_.platform.screen;
  if (onScreen_) {
    s.color(7, 0);
    s.cls();
    s.color(frame_.context.screenColor(), 0);
  } else {
    MSGLINE(frame_, kWaitMessage);
    frame_.platform.sound.tone(kTone, 1);
  }
}

void SupplierReport::heading(std::string_view title) {
  if (style_ == ReportStyle::Vendor) {
    vendorHeading(title);
  } else {
    consignorHeading(title);
  }
}

void SupplierReport::vendorHeading(std::string_view title) {
  const Clock& clock = frame_.platform.clock;
  // Six lines follow, the empty one and the one-blank one included. vendorCompanyLine counts
  // nothing itself, so whoever prints it has to set the count.
  lines = 6;
  page = 1;
  vendorCompanyLine();
  put();
  put("[System Request] " + std::string(title));
  put("[System Engaged] " + clock.dateText() + " " + clock.timeText());
  put(std::string(79, '-'));
  put(" ");
}

void SupplierReport::vendorCompanyLine() {
  char number[24];
  // The number takes five places: page 1 gives "PAGE" and four blanks before the 1.
  std::snprintf(number, sizeof number, "%5d", page);
  tab(26);
  text(company_.substr(0, kCompanyWidth));
  tab(70);
  put(std::string("PAGE") + number);
}

void SupplierReport::consignorHeading(std::string_view title) {
  announce();
  put(FNCENTER(FNUCASE(company_.substr(0, kCompanyWidth)), kPageWidth));
  put(FNCENTER(FNUCASE(title), kPageWidth));
  put(FNCENTER(subtitle, kPageWidth));
  put();
  put();
  if (onScreen_) frame_.platform.screen.color(7, 0);
  put(" ");
  lines = 5;
}

void SupplierReport::text(std::string_view t) {
  frame_.guard([&] { output_.channel.out().print(t); });
}

void SupplierReport::tab(int column) {
  frame_.guard([&] { output_.channel.out().tab(column); });
}

void SupplierReport::put(std::string_view t) {
  frame_.guard([&] { output_.channel.out().printLine(t); });
}

// The waits on a report shown on the screen run no clock: the header it
// would draw into is not on the screen.
void SupplierReport::awaitKey() {
  frame_.platform.keyboard.wait();
}

void SupplierReport::end() {
  Platform& p = frame_.platform;
  // A subtitle holds for one report; left standing, it would appear in the next consignor heading
  // printed through this object.
  subtitle.clear();
  put(" ");
  put("End Report ---- " + p.clock.timeText());
  if (onScreen_) {
    p.sound.tone(kTone, 1);
    p.screen.color(15, 0);
    p.screen.printAt(25, 2, "SYSXXX:Press any key to continue" + std::string(20, ' '));
    frame_.guard([&] { output_.channel.close(); });
    // Keys typed while the report ran are dropped, or one of them would answer the prompt at once.
    p.keyboard.flush();
    p.keyboard.wait();
  } else {
    formFeed();
    frame_.guard([&] { output_.channel.close(); });
    // Takes away the wait message that announce put up for paper.
    showMessageText(frame_, "");
    p.sound.tone(kTone, 1);
  }
}

void SupplierReport::close() {
  frame_.guard([&] { output_.channel.close(); });
}

}  // namespace korvu
