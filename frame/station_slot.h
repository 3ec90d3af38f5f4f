// STATSLOT: the station slot of a network installation.
//
// Station n holds lock record 200 + n of the message file for its whole
// run (nothing is ever written there); STATION, the last three characters
// of the decimal text of 1000 + n, names its per-station work files.
// Without a network every station is "000".
#pragma once

#include <string>

namespace korvu {

class Frame;

inline constexpr int kStationSlots = 1000;
inline constexpr const char* kNoStationSlotText = "SYSNET:All station slots in use. Press any key";

// Takes the first slot no other station holds and sets frame.station. A
// slot held by another station moves on to the next one; any other error
// goes to the trap. When all slots are held it shows kNoStationSlotText,
// waits for a key and goes back to the caller. The lock stays until the
// message file closes.
void STATSLOT(Frame& frame);

// "000" for 0, "001" for 1, ...: the last three characters of STR$(1000 + n).
std::string stationText(int n);

}  // namespace korvu
