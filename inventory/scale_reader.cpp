/*
 * Asks a serial scale for a weight and puts it into the quantity field of a form.
 * readScaleIntoForm takes the scale lock and calls READSCALE, which finds the device in a one-line
 * file, sends the request, gathers the answer byte by byte and has scaleReadingOf bring it to five
 * characters. The result carries either a text or a problem, and this decides between printing a
 * quantity and showing a message.
 */
#include "inventory/scale_reader.h"

#include <optional>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/text_file.h"

namespace korvu {

namespace {

constexpr std::size_t kReadingLength = 5;
constexpr int kFirstCharMs = 500;
constexpr int kNextCharMs = 100;
constexpr int kRetryPauseMs = 50;
// A scale that never falls silent still ends its answer here.
constexpr std::size_t kMostAnswerBytes = 80;
constexpr std::string_view kQuantityMask = "#####.#####-";

bool isReadingChar(char c) {
  return c == '-' || c == '.' || (c >= '0' && c <= '9');
}

// Runs `step`, trying it again after a device input/output error, at most
// kScaleDeviceTries times in all; other errors go to the caller at once.
template <class Step>
auto withTries(Clock& clock, Step&& step) -> decltype(step()) {
  for (int tried = 1;; ++tried) {
    try {
      return step();
    } catch (const RunError& e) {
      // The last try rethrows without a pause, so the caller still sees the original error code.
      if (e.code() != rterr::kDeviceIo || tried >= kScaleDeviceTries) throw;
      clock.sleepMs(kRetryPauseMs);
    }
  }
}

std::string codeText(int code) {
  return FNLTRIM(basic::strSingle(static_cast<float>(code)));
}

// The device part of the scale file's line, for messages ("COM1:").
std::string deviceName(std::string_view deviceText) {
  const std::size_t colon = deviceText.find(':');
  return FNLTRIM(
      deviceText.substr(0, colon == std::string_view::npos ? deviceText.size() : colon + 1));
}

}  // namespace

std::string scaleReadingOf(std::string_view received) {
  std::string text;
  bool digit = false;
  for (char c : received) {
    if (!isReadingChar(c)) continue;
    if (c != '-' && c != '.') digit = true;
    text.push_back(c);
    // Drops leading zeros as they come: "0012.5" is collected as "12.5". The digit flag is already
    // set, which tells an answer of zeros from one without digits.
    if (text == "0") text.clear();
  }
  if (!digit) return {};
  if (text.empty()) return std::string(kReadingLength, '0');  // the scale said 0
  // "0.50" lost its zero in the loop and stands as ".50"; it gets the zero back here and is then
  // filled to "0.500".
  if (text.size() < kReadingLength && text.front() == '.') text.insert(0, "0");
  if (text.size() < kReadingLength) {
    // Zeros are filled in behind a point only, so that they never change
    // the weight ("7" is 7.000, not 70000).
    if (text.find('.') == std::string::npos) text.push_back('.');
    text.append(kReadingLength - text.size(), '0');
  }
  return text.substr(0, kReadingLength);
}

ScaleReading READSCALE(Frame& frame, const SerialPorts& ports) {
  ScaleReading r;
  const std::filesystem::path path = frame.platform.data(kScaleFile);
  // Starts below 0, so a length that was never obtained counts as no scale and does not lead to
  // the file being removed.
  std::int64_t length = -1;
  frame.guard([&] { length = fileLength(path); });
  if (length == 0) frame.guard([&] { removeFile(path); });
  if (length <= 0) {
    r.problem = "SYSXXX:No scale at this station (KORVUSCL.DTA).";
    return r;
  }
  std::string deviceText;
  frame.guard([&] {
    TextFile file(path, TextMode::Input, frame.platform.sys);
    deviceText = file.readLine().value_or("");
  });
  const std::string name = deviceName(deviceText);
  const SerialDevice device = resolveSerialDevice(deviceText, ports);
  if (!device.refusal.empty()) {
    r.problem = "SYSXXX:Scale " + (name.empty() ? "" : name + " ") + device.refusal + ".";
    return r;
  }

  Clock& clock = frame.platform.clock;
  std::string received;
  bool opened = false;
  try {
    // The port is closed when this block ends, whatever happens in it.
    std::optional<SerialPort> port;
    withTries(clock, [&] { port.emplace(device.path, device.settings); });
    opened = true;
    withTries(clock, [&] { port->write("SEND\r\n"); });
    std::optional<std::uint8_t> b = withTries(clock, [&] { return port->readByte(kFirstCharMs); });
    // Ends at the first silence or at 80 bytes. The waits add up to at most 500 + 79 * 100 = 8400
    // ms, repeated tries aside.
    while (b) {
      received.push_back(static_cast<char>(*b));
      if (received.size() >= kMostAnswerBytes) break;
      b = withTries(clock, [&] { return port->readByte(kNextCharMs); });
    }
  } catch (const RunError& e) {
    r.problem =
        opened ? "SYSXXX:Scale " + name + " device error " + codeText(e.code()) + "."
               : "SYSXXX:Scale " + name + " cannot be opened (error " + codeText(e.code()) + ").";
    return r;
  }
  if (received.empty()) {
    r.problem = "SYSXXX:No reading from the scale " + name + ".";
    return r;
  }
  r.text = scaleReadingOf(received);
  if (r.text.empty()) r.problem = "SYSXXX:The scale sent no weight.";
  return r;
}

void readScaleIntoForm(Frame& frame, int cursorRow, const SerialPorts& ports) {
  if (cursorRow != kScaleQuantityRow) {
    MSGLINE(frame, 3);
    return;
  }
  // Declared outside the block to outlive the lock, which is held for the talk with the device and
  // released before the screen is touched.
  ScaleReading reading;
  {
    MessageLock lock(frame, mesrec::kScaleLock);
    reading = READSCALE(frame, ports);
    lock.release();
  }
  Screen& s = frame.platform.screen;
  const int row = s.row(), col = s.col(), fg = s.foreground(), bg = s.background();
  // A text that is not empty always has five characters, so any other size means there is a
  // problem to show.
  if (reading.text.size() == kReadingLength) {
    s.color(7, 0);
    s.locate(kScaleQuantityRow, kScaleQuantityCol);
    // "7.000" becomes 7 and prints as "    7.00000 ", twelve columns wide; the last one is kept
    // for a minus sign.
    s.print(basic::printUsing(kQuantityMask, basic::val(reading.text)));
  } else {
    showMessageText(frame, reading.problem);
  }
  s.color(fg, bg);
  s.locate(row, col);
}

}  // namespace korvu
