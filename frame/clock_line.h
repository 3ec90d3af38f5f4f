// CLOCKLINE: the status clock line that pop-up boxes run once per pass of
// their own key loops while no key is pending. It draws the header clock
// and the key-state text and returns the keyboard's lock flags, whose
// Insert bit the boxes use for their insert mode.
//
// Standard form: the clock at row 3 column 55 + s and the suffix at column
// 64 + s, in black on the given colour, where s is 1 when row 3 column 55
// shows a double vertical line (the clock then keeps clear of a box border
// there); the key state LOCKTEXT((flags + 16) \ 16) at row 25 column 61 + s
// in bright white on black. The variants move these places or drop the
// date test (see ClockLineVariant).
//
// A change of date raises the run's new-day flag (DayWatch) once; the box
// keeps waiting and only redraws the clock, and the program's main key loop
// starts the new day when control returns to it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/context.h"
#include "frame/day_watch.h"
#include "platform/platform.h"

namespace korvu {

enum class ClockLineVariant {
  Standard,      // selection boxes, volume discount box, and the other boxes
  SalesReports,  // key state on row 24
  ClassMenu,     // clock fixed at columns 57 and 66, no border test
  CostsBoxes,    // as ClassMenu, and no date test
};

// Returns the keyboard flags byte (bit 7 Insert, 6 Caps, 5 Num, 4 Scroll).
std::uint8_t CLOCKLINE(Platform& platform, int colour,
                       const std::array<std::string, Context::kLockTexts>& locktext,
                       DayWatch& watch, ClockLineVariant variant = ClockLineVariant::Standard);

}  // namespace korvu
