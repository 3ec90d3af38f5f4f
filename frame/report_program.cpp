/*
 * Runs a report menu: paints it, waits for a key, blanks the message row and dispatches the key. A
 * key goes first to the program's ownKey, then to the menu's moves, Enter and help, and last to
 * the keys shared by the report menus. current_ is the one record of the highlighted choice, so
 * painting, moving, help and running all start from it. The idle exit must be armed before the key
 * loop starts.
 */
#include "frame/report_program.h"

#include <string>

#include "frame/frame.h"
#include "frame/help_notes.h"
#include "frame/report_menu.h"
#include "platform/keys.h"

namespace korvu {

namespace {
constexpr int kTone = 2000;
}

ReportMenuProgram::ReportMenuProgram(Frame& frame, const ReportMenu& menu, bool armNow)
    : ProgramShell(frame), menu_(menu) {
  if (armNow) armIdleExit();
}

void ReportMenuProgram::armIdleExit() {
  idleExit_.emplace(frame_);
}

void ReportMenuProgram::paintMenu() {
  showPainted([&] { paintReportMenu(s_, frame_.context, menu_.screen, date_, current_); });
}

void ReportMenuProgram::showMenu() {
  // The date is read first because paintMenu draws from date_.
  readDate();
  paintMenu();
  p_.sound.tone(kTone, 1);
}

void ReportMenuProgram::openMenu() {
  startClock();
  showMenu();
  keyLoop();
}

void ReportMenuProgram::keyLoop() {
  for (;;) {
    // Dereferences idleExit_: a program built with armNow false must have called armIdleExit by
    // now.
    const int k = reportMenuWait(frame_, *idleExit_, watch_, [this] { newDay(); });
    blankRow();
    onKey(k);
  }
}

void ReportMenuProgram::blankRow() {
  const MenuRowBlank& b = menu_.blank;
  if (b.cols == 0) return;
  // Column 2 is where a message starts, so a blank there means nothing to clear.
  if (b.whenShown && s_.cell(s_.activePage(), b.row, 2).ch == ' ') return;
  s_.color(b.fg, 0);
  s_.printAt(b.row, 1, std::string(static_cast<std::size_t>(b.cols), ' '));
}

void ReportMenuProgram::menuBar() {
  drawReportChoice(s_, frame_.context, menu_.screen, current_, true);
}

void ReportMenuProgram::moveTo(int next) {
  // The old choice is redrawn plain while current_ still names it.
  drawReportChoice(s_, frame_.context, menu_.screen, current_, false);
  current_ = next;
  drawReportChoice(s_, frame_.context, menu_.screen, current_, true);
}

void ReportMenuProgram::onKey(int k) {
  if (ownKey(k)) return;
  const int n = menu_.screen.choiceCount();
  switch (k) {
    case key::kTab:
    case key::kSpace:
    case key::kDown:
      return moveTo((current_ + 1) % n);
    case key::kShiftTab:
    case key::kUp:
      // Adding n keeps the remainder from going negative: with 5 choices, Up from 0 gives (0 + 5 -
      // 1) % 5 = 4.
      return moveTo((current_ + n - 1) % n);
    case key::kRight:
      // Without a move of its own the menu leaves the key to reportMenuKey below.
      if (menu_.nextRight) return moveTo(menu_.nextRight(current_));
      break;
    case key::kLeft:
      if (menu_.nextLeft) return moveTo(menu_.nextLeft(current_));
      break;
    case key::kEnter:
      return runChoice(current_);
    case key::kF1:
      return help(menu_.helpTopic(current_), true);
    case key::kF2:
      return help(kFunctionKeyTopic, false);
    default:
      break;
  }
  reportMenuKey(
      frame_, k, [this] { menuBar(); }, output_.channel);
}

void ReportMenuProgram::help(int topic, bool ofChoice) {
  const std::string_view text = ofChoice ? menu_.screen.choice(current_) : std::string_view();
  if (reportMenuHelp(frame_, topic, text)) runChoice(current_);
}

}  // namespace korvu
