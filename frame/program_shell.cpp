/*
 * Joins a program's screen to the header clock and the date. paintScreen() reads the date before
 * it paints, so `paint` can use date_, and the clock and the key loop share one day watch.
 */
#include "frame/program_shell.h"

#include "frame/clock12.h"
#include "frame/message_line.h"
#include "platform/platform.h"

namespace korvu {

ProgramShell::ProgramShell(Frame& frame)
    : frame_(frame), p_(frame.platform), s_(frame.platform.screen), watch_(p_.clock.now()) {}

ProgramShell::~ProgramShell() {
  frame_.idle = {};
}

void ProgramShell::paintScreen(const std::function<void()>& paint) {
  startClock();
  readDate();
  showPainted(paint);
}

void ProgramShell::startClock() {
  installHeaderClock(frame_, watch_);
}

void ProgramShell::readDate() {
  date_ = headerDate(p_.clock.dateText());
}

void ProgramShell::showPainted(const std::function<void()>& paint) {
  paintHidden(s_, frame_.context, paint);
  if (frame_.idle) frame_.idle();
}

void ProgramShell::newDay() {
  readDate();
  showNewDayDate(s_, frame_.context, date_);
}

void ProgramShell::idle() {
  formIdle(frame_);
}

int ProgramShell::waitKey() {
  return waitFormKey(frame_);
}

std::optional<int> ProgramShell::nextKey() {
  const auto k = waitKeyOrNewDay(p_, watch_, [this] { idle(); });
  // An override of newDay() runs here; the caller gets no key and has to ask again.
  if (!k) newDay();
  return k;
}

}  // namespace korvu
