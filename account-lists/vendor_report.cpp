/*
 * Prints a vendor report to the screen or to paper through the output that OPENOUT sets up. open()
 * comes first and settles onScreen_, which later decides how end() finishes. heading() starts page
 * 1, the caller adds its lines with text, tab and put, and end() or close() closes the channel.
 * Printing and closing run inside frame_.guard.
 */
#include "account-lists/vendor_report.h"

#include <cstdio>

#include "frame/frame.h"
#include "frame/message_line.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kWaitMessage = 28;
constexpr int kCompanyWidth = 30;

}  // namespace

bool VendorReport::open() {
  if (!OPENOUT(frame_, printerDigit_, output_)) return false;
  onScreen_ = frame_.context.outdev == "SCRN:";
  Screen& s = frame_.platform.screen;
  if (onScreen_) {
    s.color(7, 0);
    s.cls();
    s.color(frame_.context.screenColor(), 0);
  } else {
    MSGLINE(frame_, kWaitMessage);
    frame_.platform.sound.tone(kTone, 1);
  }
  return true;
}

void VendorReport::heading(std::string_view title) {
  const Clock& clock = frame_.platform.clock;
  // Six is the number of lines printed below, the company line included; page is set first because
  // companyLine() prints it.
  lines = 6;
  page = 1;
  companyLine();
  put();
  put("[System Request] " + std::string(title));
  put("[System Engaged] " + clock.dateText() + " " + clock.timeText());
  put(std::string(79, '-'));
  put(" ");
}

void VendorReport::companyLine() {
  char number[24];
  // Page 1 becomes four blanks and a 1, so "PAGE    1" fills columns 70 to 78.
  std::snprintf(number, sizeof number, "%5d", page);
  tab(26);
  text(company_.substr(0, kCompanyWidth));
  tab(70);
  put(std::string("PAGE") + number);
}

void VendorReport::text(std::string_view t) {
  frame_.guard([&] { output_.channel.out().print(t); });
}

void VendorReport::tab(int column) {
  frame_.guard([&] { output_.channel.out().tab(column); });
}

void VendorReport::put(std::string_view t) {
  frame_.guard([&] { output_.channel.out().printLine(t); });
}

void VendorReport::end() {
  Platform& p = frame_.platform;
  put(" ");
  put("End Report ---- " + p.clock.timeText());
  if (onScreen_) {
    p.sound.tone(kTone, 1);
    p.screen.color(15, 0);
    p.screen.printAt(25, 2, "SYSXXX:Press any key to continue" + std::string(20, ' '));
    frame_.guard([&] { output_.channel.close(); });
    // Keys typed while the list ran are dropped, so that they cannot answer this prompt.
    p.keyboard.flush();
    p.keyboard.wait(frame_.idle);
  } else {
    text("\f");
    frame_.guard([&] { output_.channel.close(); });
    showMessageText(frame_, "");
    p.sound.tone(kTone, 1);
  }
}

void VendorReport::close() {
  frame_.guard([&] { output_.channel.close(); });
}

}  // namespace korvu
