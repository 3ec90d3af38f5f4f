/*
 * Claims the first free station slot by trying record locks on the message file in turn, and
 * stores its number in the frame as three characters; without a network it takes slot 0 and locks
 * nothing.
 */
#include "frame/station_slot.h"

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "platform/basic_numbers.h"

namespace korvu {

std::string stationText(int n) {
  const std::string s = basic::strSingle(static_cast<float>(1000 + n));
  return s.substr(s.size() - 3);
}

void STATSLOT(Frame& frame) {
  int n = 0;
  if (frame.network()) {
    RecordFile& messages = frame.messages();
    ScopedHandler heldElsewhere(frame, [](const RunError& e) {
      // Resuming makes guard return false, which sends the loop to the next slot.
      return e.code() == rterr::kPermissionDenied ? Resume::Next : Resume::Trap;
    });
    for (;; ++n) {
      if (n >= kStationSlots) {
        showMessageText(frame, kNoStationSlotText);
        frame.platform.keyboard.wait(frame.idle);
        frame.goBack();
      }
      if (frame.guard([&] { messages.lock(mesrec::kStationBase + n); })) break;
    }
  }
  frame.station = stationText(n);
}

}  // namespace korvu
