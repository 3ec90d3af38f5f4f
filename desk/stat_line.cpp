/*
 * Redraws the caller's key-state text, its clock and, for the calculator, the NUM cap, then puts
 * back the cursor and colours that were in force on entry.
 */
#include "desk/stat_line.h"

#include "frame/clock12.h"

namespace korvu {

std::uint8_t STATLINE(Platform& platform, int colour, const StatusPlaces& places,
                      const std::array<std::string, Context::kLockTexts>& locktext, bool calculator,
                      DayWatch& watch, const CellTest& covered) {
  Screen& s = platform.screen;
  const int row = s.row(), col = s.col(), fg = s.foreground(), bg = s.background();
  const std::uint8_t flags = platform.keyboard.flags();
  if (calculator) {
    if (flags & lockflag::kNum) {
      s.color(colour, 0);
    } else {
      s.color(0, 7);
    }
    s.printAt(kNumCapRow, kNumCapCol, "NUM");
  }
  if (places.statusRow != 0 && places.statusCol != 0) {
    s.color(15, 0);
    // The low four bits drop out: flags 0 gives index 1 and 0xC0 gives (192 + 16) / 16 = 13, so
    // the index runs from 1 to 16.
    const std::string& text = locktext[(flags + 16) / 16];
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int c = places.statusCol + static_cast<int>(i);
      if (c > Screen::kCols) break;
      if (!covered || !covered(places.statusRow, c)) {
        s.printAt(places.statusRow, c, std::string(1, text[i]));
      }
    }
  }
  const DateTime now = platform.clock.now();
  // Outside the test below, so a change of date is noticed even when no clock is shown.
  watch.notice(now);
  if (places.clockRow != 0 && places.clockCol != 0) {
    printClock(s, places.clockRow, places.clockCol, colour, now, covered);
  }
  s.color(fg, bg);
  s.locate(row, col);
  return flags;
}

}  // namespace korvu
