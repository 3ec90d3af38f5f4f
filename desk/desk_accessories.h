// The desk accessories a program offers on F6, F7 and F8: the calculator
// (DESKCALC), the note pad (NOTEPAD) and the calendar (CALENDAR).
//
// A program keeps one DeskAccessories with its module state for the whole
// run: the calculator and the note pad's help box find their state of the
// previous call again, and the one window buffer serves all three (only
// one accessory is open at a time, and each closes before control returns
// to the caller's key loop). Each call saves the screen under it and puts
// it back exactly when it closes; while it waits for a key it keeps the
// caller's clock and key-state text alive at the caller's places.
#pragma once

#include "desk/calculator.h"
#include "desk/note_pad.h"
#include "desk/save_win.h"
#include "desk/stat_line.h"
#include "frame/day_watch.h"

namespace korvu {

class Frame;

// The places of the callers' clocks and key-state texts, by program
// number (48, 43, 40, 34, 35, 47); the standard places for any other.
StatusPlaces deskPlacesOf(int program);

class DeskAccessories {
 public:
  // `watch` is the caller's new-day watch; the broadcast program is the
  // one the environment names (platform/broadcast.h).
  DeskAccessories(Frame& frame, DayWatch& watch, StatusPlaces places);
  // The same with the broadcast program given (tests record it).
  DeskAccessories(Frame& frame, DayWatch& watch, StatusPlaces places, Broadcast broadcast);

  // F6 the calculator, F7 the note pad, F8 the calendar: runs it and
  // returns true; false for any other key.
  bool offer(int key);

  void DESKCALC();
  void CALENDAR();
  // The note pad of the context's operator (OPERNUM; an empty one becomes
  // "00" in the context). A number that cannot name a file is refused
  // with a tone.
  void NOTEPAD();

  const CalcState& calculator() const { return calc_; }

 private:
  Frame& frame_;
  DayWatch& watch_;
  StatusPlaces places_;
  Broadcast broadcast_;
  WindowBuffer window_;
  CalcState calc_;
  NotePadMemory notes_;
};

}  // namespace korvu
