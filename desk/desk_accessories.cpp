/*
 * Turns a key into one accessory call: offer picks the accessory, whose method builds a
 * DeskSession on the stack and runs the free function of the same name inside it. The session puts
 * the caller's screen back as the method returns, so the three methods can share one window buffer
 * as long as none runs inside another. The calculator's and the note pad's state stay in the
 * object between calls; the calendar gets only the session.
 */
#include "desk/desk_accessories.h"

#include "desk/calendar.h"
#include "desk/desk_session.h"
#include "desk/note_file.h"
#include "platform/broadcast.h"
#include "platform/keys.h"

namespace korvu {

namespace {

// What each accessory covers (SAVEWIN's rectangle on a monochrome display).
constexpr WindowRect kCalculatorRect{1, 1, 25, 79};
constexpr WindowRect kCalendarRect{2, 21, 22, 58};
constexpr WindowRect kNotePadRect{5, 4, 24, 48};

Broadcast broadcastFromEnvironment(const Frame& frame) {
  const Platform& p = frame.platform;
  // The lambda refers to the frame's platform, so the frame must outlive this Broadcast.
  return {broadcastCommand(), [&p](const std::vector<std::string>& argv) {
            return sendBroadcast(argv, p.data(kBroadcastLog), p.dataDir);
          }};
}

}  // namespace

StatusPlaces deskPlacesOf(int program) {
  switch (program) {
    case 40:
      return {3, 55, 24, 61};
    case 35:
      return {3, 55, 24, 60};
    default:  // 48, 43, 34, 47
      return {3, 55, 25, 61};
  }
}

DeskAccessories::DeskAccessories(Frame& frame, DayWatch& watch, StatusPlaces places)
    : DeskAccessories(frame, watch, places, broadcastFromEnvironment(frame)) {}

DeskAccessories::DeskAccessories(Frame& frame, DayWatch& watch, StatusPlaces places,
                                 Broadcast broadcast)
    : frame_(frame), watch_(watch), places_(places), broadcast_(std::move(broadcast)) {}

bool DeskAccessories::offer(int k) {
  switch (k) {
    case key::kF6:
      DESKCALC();
      return true;
    case key::kF7:
      NOTEPAD();
      return true;
    case key::kF8:
      CALENDAR();
      return true;
    default:
      return false;
  }
}

void DeskAccessories::DESKCALC() {
  DeskSession session(frame_, watch_, places_, window_, kCalculatorRect);
  // The qualifier is needed: the plain name would find the member, which takes no arguments.
  korvu::DESKCALC(session, calc_);
}

void DeskAccessories::CALENDAR() {
  DeskSession session(frame_, watch_, places_, window_, kCalendarRect);
  korvu::CALENDAR(session);
}

void DeskAccessories::NOTEPAD() {
  std::string& opernum = frame_.context.opernum;
  if (opernum.empty()) opernum = "00";
  // Tested before the session is built, so a refusal saves and draws nothing.
  if (!notefile::usableOperatorNumber(opernum)) {
    frame_.platform.sound.tone(kRefuseHz, kRefuseTicks);
    return;
  }
  DeskSession session(frame_, watch_, places_, window_, kNotePadRect);
  korvu::NOTEPAD(session, notes_, broadcast_);
}

}  // namespace korvu
