// One call of a desk accessory: what it works with from the caller (the
// frame, the caller's clock and key-state places, its new-day watch) and
// the screen under it, saved with SAVEWIN when the call begins and put
// back when it ends. The cursor, the colour and the cursor's visibility
// are put back too, so the caller's key loop goes on as it was.
#pragma once

#include <cstdint>

#include "desk/save_win.h"
#include "desk/stat_line.h"
#include "frame/day_watch.h"
#include "frame/frame.h"

namespace korvu {

// The tones of the accessories: a box shown, a key that does not apply.
inline constexpr int kShowHz = 2000;
inline constexpr double kShowTicks = 1;
inline constexpr int kRefuseHz = 500;
inline constexpr double kRefuseTicks = 0.5;

class DeskSession {
 public:
  DeskSession(Frame& frame, DayWatch& watch, const StatusPlaces& places, WindowBuffer& window,
              const WindowRect& rect);
  ~DeskSession();
  DeskSession(const DeskSession&) = delete;
  DeskSession& operator=(const DeskSession&) = delete;

  Frame& frame;
  Platform& platform;
  Screen& screen;

  int colour() const { return frame.context.screenColor(); }
  bool monochrome() const { return frame.context.monochrome(); }
  // STATLINE for this call; the keyboard flags byte.
  std::uint8_t statusLine(bool calculator);
  // The next key; STATLINE runs while none is pending.
  int waitKey(bool calculator);
  void tone(int hz, double ticks) { platform.sound.tone(hz, ticks); }
  // The cells the accessory shows now, which STATLINE leaves to it.
  void setCovered(CellTest covered) { covered_ = std::move(covered); }
  // Puts back the screen now (SAVEWIN restore); the end of the call then
  // does not do it again.
  void restore();

 private:
  DayWatch& watch_;
  StatusPlaces places_;
  WindowBuffer& window_;
  WindowRect rect_;
  CellTest covered_;
  bool restored_ = false;
  int row_, col_, fg_, bg_;
  bool cursorVisible_;
};

}  // namespace korvu
