// The computerized scale: READSCALE asks it for the current weight over a
// serial line, and the item form's Alt-S puts the weight into the quantity
// field.
//
// "KORVUSCL.DTA" names the scale's device on its first line, as DOS named
// it: "COM1:" to "COM4:" with the line's settings ("COM1:9600,N,8,1"),
// mapped to a serial device by the settings KORVU_COM1 to KORVU_COM4, or
// by the serial line's device path ("/dev/ttyUSB0:9600,N,8,1"); nothing
// but a serial line is opened (serial_port.h). A station without the file
// has no scale.
//
// The protocol: send "SEND" and CR LF; wait up to 0.5 s for the first
// character, then take characters until 0.1 s pass without one. The
// characters "-", "." and the digits make the reading, others are dropped,
// and a text that is exactly "0" is emptied again (leading zeros go). A
// reading shorter than five characters that starts with "." gets a "0" in
// front, then zeros behind up to five (behind a point, which a reading
// without one gets first, so the zeros never change the weight); it is cut
// to five characters:
//
//   "  12.5 lb" -> "12.50"   "0.75" -> "0.750"   "123456" -> "12345"   "7" -> "7.000"
//
// When there is no reading, the quantity is left as it was and the message
// line says why: no scale file, a device name that is refused or not set
// up, a device that cannot be opened, a scale that does not answer or
// answers without a digit, a device error that persists (device
// input/output errors are tried again, a bounded number of times). The
// device is closed after every reading.
#pragma once

#include <string>
#include <string_view>

#include "platform/serial_port.h"

namespace korvu {

class Frame;

inline constexpr const char* kScaleFile = "KORVUSCL.DTA";
// Tries of a statement that fails with a device input/output error.
inline constexpr int kScaleDeviceTries = 3;
// The quantity row of the item form and where Alt-S writes the weight.
inline constexpr int kScaleQuantityRow = 15;
inline constexpr int kScaleQuantityCol = 24;

struct ScaleReading {
  std::string text;     // five characters, or empty when there is no reading
  std::string problem;  // why there is no reading (a message-line text)
};

// The reading made from what the scale sent; empty when it held no digit.
std::string scaleReadingOf(std::string_view received);

// Asks the scale for the weight. The caller holds lock 108 on a network.
ScaleReading READSCALE(Frame& frame, const SerialPorts& ports);

// The item form's Alt-S with the cursor on `cursorRow`: on the quantity row
// only (message 3 elsewhere), under lock 108 on a network, the weight
// written into the quantity field with "#####.#####-" in colour 7 on 0;
// without a reading the field stays and the message line says why.
void readScaleIntoForm(Frame& frame, int cursorRow,
                       const SerialPorts& ports = SerialPorts::fromEnvironment());

}  // namespace korvu
