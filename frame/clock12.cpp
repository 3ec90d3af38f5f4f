/*
 * Draws the 12-hour clock and watches for a change of date while the program waits for keys.
 * installHeaderClock hangs CLOCK12 on the frame's idle hook, and CLOCK12 passes the time to the
 * DayWatch before it prints. waitKeyOrNewDay takes the flag that the watch raised.
 */
#include "frame/clock12.h"

#include <cstdio>

#include "frame/frame.h"
#include "platform/basic_numbers.h"

namespace korvu {

namespace {
constexpr int kRow = 3;
constexpr int kTimeCol = 55;
constexpr int kSuffixCol = 64;
// How long one turn of the main wait runs before it looks at the flag.
constexpr double kTurnSeconds = 0.5;
}  // namespace

ClockCells clockCells(int hour, int minute, int second) {
  const char* suffix = hour >= 12 ? " pm" : " am";
  int h = hour;
  // Hour 13 becomes 1, while 0 and 12 both show as 12; the suffix was chosen from the hour before
  // this change.
  if (h > 12) h -= 12;
  if (h == 0) h = 12;
  char mmss[16];
  std::snprintf(mmss, sizeof mmss, ":%02d:%02d ", minute, second);
  return {basic::strSingle(static_cast<float>(h)) + mmss, suffix};
}

void printClock(Screen& s, int row, int col, int colour, const DateTime& now,
                const CellTest& hidden) {
  const int curRow = s.row(), curCol = s.col(), fg = s.foreground(), bg = s.background();
  s.color(0, colour);
  const ClockCells cells = clockCells(now.hour, now.minute, now.second);
  // The suffix stands over the time's last blank when the hour has two digits.
  std::string text = cells.time;
  // The time is brought to 9 cells: " 1:05:09 " fits as it is, " 12:30:00 " loses its last blank.
  text.resize(kSuffixCol - kTimeCol, ' ');
  text += cells.suffix;
  if (!hidden) {
    s.printAt(row, col, text);
  } else {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int c = col + static_cast<int>(i);
      if (c <= Screen::kCols && !hidden(row, c)) s.printAt(row, c, std::string(1, text[i]));
    }
  }
  s.color(fg, bg);
  s.locate(curRow, curCol);
}

void CLOCK12(Platform& platform, const Context& context, DayWatch& watch) {
  const DateTime now = platform.clock.now();
  if (watch.notice(now)) {
    for (int i = 0; i < 3; ++i) platform.sound.beep();
  }
  printClock(platform.screen, kRow, kTimeCol, context.screenColor(), now);
}

void installHeaderClock(Frame& frame, DayWatch& watch) {
  frame.idle = [&frame, &watch] { CLOCK12(frame.platform, frame.context, watch); };
}

std::optional<int> waitKeyOrNewDay(Platform& platform, DayWatch& watch,
                                   const std::function<void()>& idle) {
  for (;;) {
    // The flag is looked at before the keyboard, so a day change noticed during another wait is
    // reported before the next key is read.
    if (watch.takeNewDay()) return std::nullopt;
    if (auto k = platform.keyboard.waitFor(kTurnSeconds, idle)) return k;
  }
}

}  // namespace korvu
