// CLOCK12: the 12-hour clock of the header, drawn from every key-wait loop
// (main loops, the help box, the error trap, pop-ups).
//
// At row 3 the clock prints, in 0 on SCRCOLOR, the hour as STR$ (with its
// leading blank), ":mm:ss" and a blank from column 55, then a blank and
// "am" or "pm" from column 64. Hours 10 to 12 reach column 64, where the
// suffix then begins:
//
//   13:05:09 -> " 1:05:09  pm"     00:30:00 -> " 12:30:00 am"
//
// The cursor and the current colour are put back afterwards, since the
// clock runs from inside other routines' key loops.
//
// A change of date raises the new-day flag of the run's DayWatch, once,
// with three beeps. Only the main key loop takes the flag (waitKeyOrNewDay)
// and runs its start-of-day code; every other wait just goes on.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/context.h"
#include "frame/day_watch.h"
#include "platform/platform.h"

namespace korvu {

// The two texts the clock prints: the time at column 55 and the suffix at
// column 64.
struct ClockCells {
  std::string time;    // " 1:05:09 ", " 12:30:00 "
  std::string suffix;  // " am", " pm"
};
ClockCells clockCells(int hour, int minute, int second);

// Prints the clock for `now` in 0 on `colour`: the time from (row, col)
// and the suffix from col + 9. A cell for which `hidden` answers true (a
// pop-up stands there) is left as it is. The cursor and the current colour
// are put back, since every clock runs from inside another routine's key
// loop.
using CellTest = std::function<bool(int row, int col)>;
void printClock(Screen& screen, int row, int col, int colour, const DateTime& now,
                const CellTest& hidden = {});

void CLOCK12(Platform& platform, const Context& context, DayWatch& watch);

class Frame;
// Makes CLOCK12 with `watch` the frame's idle hook, which every wait of the
// frame's boxes and panels and of the error trap runs. `watch` must outlive
// the frame's waits (it is the program's, kept with its module state).
void installHeaderClock(Frame& frame, DayWatch& watch);

// The wait of a main key loop: a key, or nothing when a new day began (the
// flag is taken; the caller runs its start-of-day code). `idle` runs while
// no key is pending and normally draws the clock and the key state.
std::optional<int> waitKeyOrNewDay(Platform& platform, DayWatch& watch,
                                   const std::function<void()>& idle);

}  // namespace korvu
