// Serial lines (the computerized scale) through termios.
//
// A device is named as DOS named it, "COM1:" to "COM4:" with the line's
// settings after the colon ("COM1:9600,N,8,1"), or by its device path
// ("/dev/ttyUSB0:9600,N,8,1"). The COM names map to serial device paths
// through settings, KORVU_COM1 to KORVU_COM4. A device path written in a
// data file is used when one of those settings names it, or when it is a
// serial line: a character device that the kernel's table of terminal
// drivers ("/proc/tty/drivers") gives to a serial driver or to the slaves
// of pseudo-terminals. So a data file cannot point the program at a file,
// a disk or any other device, nor at the operator's own terminal or a
// console, which are terminals but no line a scale hangs on.
//
// Settings follow DOS's OPEN "COMn:speed,parity,data,stop,options": speed
// 75 to 115200 (default 300), parity N, E, O, M or S (default E), 5 to 8
// data bits (default 7), 1 or 2 stop bits (default 1; 2 at 110 baud and
// below). Options after the fourth item (CS, DS, CD, RS, LF, ...) are
// handshake time-outs of the DOS driver and are not used: the line runs
// with CLOCAL and no flow control.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvu {

struct SerialSettings {
  int baud = 300;
  char parity = 'E';  // N, E, O, M (mark) or S (space)
  int dataBits = 7;
  int stopBits = 1;
  bool operator==(const SerialSettings&) const = default;
};

// The settings text after "COMn:"; nothing when an item is not one the line
// can take. An empty text gives the defaults.
std::optional<SerialSettings> parseSerialSettings(std::string_view text);

// "COM1:" .. "COM4:" (case-insensitive, colon optional) -> 1..4.
std::optional<int> comNumber(std::string_view name);

// Where COM1: to COM4: are: serial device paths, empty when not set.
class SerialPorts {
 public:
  // From KORVU_COM1 .. KORVU_COM4.
  static SerialPorts fromEnvironment();
  void set(int com, std::string path) { paths_.at(com - 1) = std::move(path); }
  const std::string& com(int n) const { return paths_.at(n - 1); }

 private:
  std::array<std::string, 4> paths_{};
};

// A device named in a data file, checked and mapped.
struct SerialDevice {
  std::string path;         // the device to open; empty when refused
  SerialSettings settings;  // the line's settings
  std::string refusal;      // why the name was refused (short text)
};

// "COMn:settings" maps through `ports`; a path (optionally followed by
// ":settings") is taken when a COMn setting names it or it is a serial line
// (isSerialLine). Anything else is refused: another DOS device, a plain
// file name, a relative path, a path that is no serial line, settings the
// line cannot take, a COMn that is not set.
SerialDevice resolveSerialDevice(std::string_view deviceText, const SerialPorts& ports);

// The character device at `path` (links followed) belongs to a serial-line
// or pseudo-terminal-slave driver of the kernel's tty driver table.
bool isSerialLine(const std::string& path);
// One look-up in the text of that table: each line names a driver, its
// device node, its major number, its minor numbers ("64" or "64-111") and
// its type ("serial", "pty:slave", "system", "console", ...).
bool serialDriverOwns(std::string_view driverTable, unsigned major, unsigned minor);

// An open serial line: raw, no echo, no flow control, the settings applied.
// Closed when it goes out of scope.
class SerialPort {
 public:
  // Throws RunError: 68 when the device cannot be opened or is not a serial
  // line (a terminal device), 57 on an input/output error.
  SerialPort(const std::filesystem::path& path, const SerialSettings& settings);
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Writes all of `bytes`; RunError 24 when the line takes nothing for
  // `timeoutMs`, 57 on an input/output error.
  void write(std::string_view bytes, int timeoutMs = 1000);
  // The next byte received within `timeoutMs`, or nothing. RunError 57 on
  // an input/output error (a line that hung up).
  std::optional<std::uint8_t> readByte(int timeoutMs);
  void close();

 private:
  std::string path_;
  int fd_ = -1;
};

// A pseudo-terminal pair standing in for a serial device in tests: the
// program opens slavePath() as its line; the test plays the device on the
// master side.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& slavePath() const { return slavePath_; }
  // Bytes the program sent, as they arrive within `timeoutMs` of silence.
  std::string readFromProgram(int timeoutMs);
  void writeToProgram(std::string_view bytes);
  // Closes both sides: the line has hung up (and the slave path is gone).
  void hangUp();

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
};

}  // namespace korvu
