// NOTEPAD: 48 small note pads per operator, each a title line and six
// text lines, kept in the operator's own file (note_file.h). The pad is a
// pop-up box typed into like a small screen editor; the screen is the edit
// buffer, so what is shown is what is saved. Templates fill it with a
// schedule, F10 stamps the date and time, F9 prints every pad, F12 sends
// its first three lines as a network message.
//
// The network message goes to the broadcast program (platform/broadcast.h)
// as one argument, never through a shell, and only when "KORVUNET.DTA"
// holds "IBM". What the program answered shows on the pad's key line:
// "Sent on ..." only when it succeeded, a failure text otherwise; the
// pad's own lines are left as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/run_program.h"

namespace korvu {

class DeskSession;

// The file that enables the network message: record 1 (3 bytes) "IBM".
inline constexpr const char* kNetworkFlagFile = "KORVUNET.DTA";
inline constexpr const char* kNetworkFlag = "IBM";
// What the broadcast program prints goes here, not onto the screen.
inline constexpr const char* kBroadcastLog = "KORVUNET.LOG";

// Runs the broadcast program with its argument vector.
using BroadcastRunner = std::function<OutsideRun(const std::vector<std::string>& argv)>;

// What outlives a call: the help box's flag and the cells under it.
struct NotePadMemory {
  int helpFlag = 0;  // 0 never shown, 1 shown, -1 hidden
  std::vector<std::uint16_t> underHelp;
};

struct Broadcast {
  std::vector<std::string> command;  // the program and its first arguments
  BroadcastRunner run;
};

// Runs the note pad of the context's operator until Enter, F7 or Esc.
void NOTEPAD(DeskSession& session, NotePadMemory& memory, const Broadcast& broadcast);

}  // namespace korvu
