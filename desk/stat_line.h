// STATLINE: what a desk accessory keeps alive of its caller's screen while
// it waits for a key: the key-state text, the 12-hour clock and, in the
// calculator, the "NUM" cap.
//
// The clock is drawn whole (hour, minutes, seconds and suffix) where the
// caller shows it, as the caller's own clock draws it, so a change of hour
// shows too; the cells the open accessory covers (`covered`) are left to
// it. A change of date raises the caller's new-day flag (DayWatch);
// the accessory goes on waiting and the caller's main key loop starts the
// new day when control returns to it. A place of row or column 0 shows
// nothing there.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/clock12.h"
#include "frame/context.h"
#include "frame/day_watch.h"
#include "platform/platform.h"

namespace korvu {

// Where the calling program shows its clock and its key-state text.
struct StatusPlaces {
  int clockRow = 3;
  int clockCol = 55;
  int statusRow = 25;
  int statusCol = 61;
};

// The calculator's "NUM" cap.
inline constexpr int kNumCapRow = 9;
inline constexpr int kNumCapCol = 27;

// Returns the keyboard flags byte (bit 7 Insert, 6 Caps, 5 Num, 4 Scroll).
std::uint8_t STATLINE(Platform& platform, int colour, const StatusPlaces& places,
                      const std::array<std::string, Context::kLockTexts>& locktext, bool calculator,
                      DayWatch& watch, const CellTest& covered = {});

}  // namespace korvu
