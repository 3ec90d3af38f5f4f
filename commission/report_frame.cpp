/*
 * Wraps a report's body between opening and closing its output. run() opens the output and
 * prepares the screen, and the body then writes through pageHead, line, text, tab and raw, which
 * pass their output through the frame's guard. checkStop() leaves the body by an exception that
 * run() catches, so a stopped report is still closed properly. onScreen_ is set in run() and
 * decides how the report starts and ends.
 */
#include "commission/report_frame.h"

#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/keys.h"

namespace korvu {

namespace {
constexpr int kTone = 2000;
constexpr int kWidth = 79;
constexpr int kWaitMessage = 28;
}  // namespace

bool CommissionReport::run(const std::function<void()>& body, Ending ending) {
  // A refused report returns before the screen is touched and before the body runs.
  if (!OPENOUT(frame_, printerDigit_, output_)) return false;
  onScreen_ = frame_.context.outdev == "SCRN:";
  Screen& s = frame_.platform.screen;
  if (onScreen_) {
    s.color(7, 0);
    s.cls();
  } else {
    // Adding 16 to the foreground colour makes it blink.
    s.color(15 + 16, 4);
    s.printAt(header::kRow, header::kModuleCol, " Wait .. ");
    MSGLINE(frame_, kWaitMessage);
    frame_.platform.sound.tone(kTone, 1);
  }
  try {
    body();
  } catch (const CommissionStopped&) {
    // The code after this block still runs, so a stopped report gets the ending it asked for and
    // its output is closed.
    frame_.platform.sound.tone(kTone, 1);
    line();
    line(kCommissionStoppedText);
    line();
  }
  if (ending == Ending::Own) {
    frame_.guard([&] { output_.channel.close(); });
    return true;
  }
  end();
  return true;
}

void CommissionReport::pageHead(std::string_view title) {
  Platform& p = frame_.platform;
  line(FNCENTER(FNUCASE(FNRTRIM(company_)), kWidth));
  line(FNCENTER(FNUCASE(title), kWidth));
  line(FNCENTER("FROM " + dates_.start + " THRU " + dates_.end, kWidth));
  // The clock is read at each page head, so later pages can show a later time.
  line(FNCENTER("AS OF " + p.clock.dateText() + " AT " + p.clock.timeText(), kWidth));
  line();
  line();
  line(" ");
}

void CommissionReport::line(std::string_view t) {
  frame_.guard([&] { output_.channel.out().printLine(t); });
}
void CommissionReport::text(std::string_view t) {
  frame_.guard([&] { output_.channel.out().print(t); });
}
void CommissionReport::tab(int column) {
  frame_.guard([&] { output_.channel.out().tab(column); });
}
void CommissionReport::raw(std::string_view bytes) {
  frame_.guard([&] { output_.channel.out().raw(bytes); });
}

std::string CommissionReport::rule(int n, char c) const {
  // n must not be negative, since the cast would turn it into a huge length.
  return FNTOPRINT(std::string(static_cast<std::size_t>(n), c), frame_.context);
}

void CommissionReport::checkStop() {
  const std::optional<int> k = frame_.platform.keyboard.poll();
  // Must be called from within the body, where run() catches the exception. Keys other than Esc
  // are ignored.
  if (k && *k == key::kEsc) throw CommissionStopped{};
}

void CommissionReport::end() {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  if (!onScreen_) line(" ");
  line();
  line("End Report -------");
  line(" " + p.clock.timeText());
  if (onScreen_) {
    s.color(15, 0);
    s.printAt(25, 2, "SYSXXX:Press any key to continue");
    p.sound.tone(kTone, 1);
    frame_.guard([&] { output_.channel.close(); });
    // Keys typed while the report ran are dropped, so that they do not dismiss the last screen
    // before it is read.
    p.keyboard.flush();
    p.keyboard.wait();
    return;
  }
  raw("\f");
  frame_.guard([&] { output_.channel.close(); });
}

}  // namespace korvu
