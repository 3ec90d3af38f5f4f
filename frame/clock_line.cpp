#include "frame/clock_line.h"

#include "frame/clock12.h"

namespace korvu {

namespace {

constexpr std::uint8_t kDoubleVertical = 186;

struct Places {
  bool borderTest;  // shift right by one when a box border stands at column 55
  int clockCol;     // the suffix follows 9 columns on
  int keyRow;
  int keyCol;
  bool dateTest;
};

Places placesOf(ClockLineVariant v) {
  switch (v) {
    case ClockLineVariant::Standard:
      return {true, 55, 25, 61, true};
    case ClockLineVariant::SalesReports:
      return {true, 55, 24, 61, true};
    case ClockLineVariant::ClassMenu:
      return {false, 57, 25, 61, true};
    case ClockLineVariant::CostsBoxes:
      return {false, 57, 25, 61, false};
  }
  return {true, 55, 25, 61, true};
}

}  // namespace

std::uint8_t CLOCKLINE(Platform& platform, int colour,
                       const std::array<std::string, Context::kLockTexts>& locktext,
                       DayWatch& watch, ClockLineVariant variant) {
  const Places p = placesOf(variant);
  const DateTime now = platform.clock.now();
  if (p.dateTest) watch.notice(now);

  // Runs inside key loops: the cursor and colour are put back.
  Screen& s = platform.screen;
  const int row = s.row(), col = s.col(), fg = s.foreground(), bg = s.background();
  const int shift = (p.borderTest && s.charAt(3, 55) == kDoubleVertical) ? 1 : 0;
  printClock(s, 3, p.clockCol + shift, colour, now);

  const std::uint8_t flags = platform.keyboard.flags();
  s.color(15, 0);
  s.locate(p.keyRow, p.keyCol + shift);
  s.print(locktext[(flags + 16) / 16]);
  s.color(fg, bg);
  s.locate(row, col);
  return flags;
}

}  // namespace korvu
