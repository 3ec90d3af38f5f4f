// Serial lines: names and settings, the line itself, and the
// pseudo-terminal that stands in for one in tests.
//
// Divisions of this file:
//   1. Settings and device names
//   2. The serial line
//   3. Pseudo-terminals
#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/run_error.h"

namespace korvu {

/*********************** 1. Settings and device names ************************/

namespace {

// The termios speed constants are codes and need not equal the rate they stand for, so each rate
// is paired with its code.
struct Speed {
  int baud;
  speed_t code;
};

constexpr Speed kSpeeds[] = {
    {75, B75},       {110, B110},     {150, B150},     {300, B300},       {600, B600},
    {1200, B1200},   {1800, B1800},   {2400, B2400},   {4800, B4800},     {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};

// parseSerialSettings() refuses a rate that is not found here, so settings it returned have a code
// when the line is opened.
std::optional<speed_t> speedCode(int baud) {
  for (const Speed& s : kSpeeds) {
    if (s.baud == baud) return s.code;
  }
  return std::nullopt;
}

// Returns a view into the caller's text. A carriage return is dropped at the end only, blanks and
// tabs at both ends.
std::string_view trimmed(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) {
    t.remove_suffix(1);
  }
  return t;
}

// Handles a to z only and does not depend on the locale.
char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// A whole number of 1 to 9 digits, or nothing.
std::optional<int> smallNumber(std::string_view t) {
  // Nine digits reach 999999999 at most, which fits an int, so the sum below cannot overflow. A
  // sign is refused like any other character that is not a digit.
  if (t.empty() || t.size() > 9) return std::nullopt;
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

// Splits at the commas and reads the items by position: speed, parity, data bits, stop bits. An
// empty or absent item keeps its default, one bad item refuses the whole text, and items after the
// fourth are ignored.
std::optional<SerialSettings> parseSerialSettings(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // The end of the text counts as a last comma, so the final item is stored too; empty text
    // gives one empty item and thus the defaults.
    if (i == text.size() || text[i] == ',') {
      items.push_back(trimmed(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  SerialSettings s;
  bool stopGiven = false;
  for (std::size_t k = 0; k < items.size() && k < 4; ++k) {
    const std::string_view item = items[k];
    if (item.empty()) continue;  // "COM1:,N,8,1": the default speed
    if (k == 0) {
      const auto baud = smallNumber(item);
      if (!baud || !speedCode(*baud)) return std::nullopt;
      s.baud = *baud;
    } else if (k == 1) {
      // An item longer than one character becomes "?", which the next line refuses: "e" is even
      // parity, "EVEN" is an error.
      const char p = item.size() == 1 ? upper(item[0]) : '?';
      if (p != 'N' && p != 'E' && p != 'O' && p != 'M' && p != 'S') return std::nullopt;
      s.parity = p;
    } else if (k == 2) {
      const auto bits = smallNumber(item);
      if (!bits || *bits < 5 || *bits > 8) return std::nullopt;
      s.dataBits = *bits;
    } else {
      const auto stop = smallNumber(item);
      if (!stop || (*stop != 1 && *stop != 2)) return std::nullopt;
      s.stopBits = *stop;
      stopGiven = true;
    }
  }
  // Slow lines get two stop bits unless the text says otherwise: "110,N,8" gives 2, while
  // "110,N,8,1" keeps 1.
  if (!stopGiven && s.baud <= 110) s.stopBits = 2;
  return s;
}

std::optional<int> comNumber(std::string_view name) {
  // The colon is optional, so "COM2:" and "com2" both give 2. Five characters without a colon at
  // the end fail the length check below.
  if (name.size() == 5 && name[4] == ':') name.remove_suffix(1);
  if (name.size() != 4 || upper(name[0]) != 'C' || upper(name[1]) != 'O' || upper(name[2]) != 'M') {
    return std::nullopt;
  }
  if (name[3] < '1' || name[3] > '4') return std::nullopt;
  return name[3] - '0';
}

SerialPorts SerialPorts::fromEnvironment() {
  SerialPorts ports;
  for (int n = 1; n <= 4; ++n) {
    const char* value = std::getenv(("KORVU_COM" + std::to_string(n)).c_str());
    if (value) ports.set(n, value);
  }
  return ports;
}

// Turns text such as "COM1:9600,N,8,1" into a path and settings without opening the line. Each
// early return fills `refusal` and leaves the path unset; the path is stored only after the name
// and the settings have both passed.
SerialDevice resolveSerialDevice(std::string_view deviceText, const SerialPorts& ports) {
  deviceText = trimmed(deviceText);
  const std::size_t colon = deviceText.find(':');
  // Without a colon the position is npos, and substr then takes the whole text as the name.
  const std::string_view name = trimmed(deviceText.substr(0, colon));
  const std::string_view settingsText =
      colon == std::string_view::npos ? std::string_view() : deviceText.substr(colon + 1);
  SerialDevice d;
  if (name.empty()) {
    d.refusal = "no device named";
    return d;
  }
  std::string path;
  if (const auto n = comNumber(name)) {
    path = ports.com(*n);
    if (path.empty()) {
      d.refusal = "not set (KORVU_COM" + std::to_string(*n) + ")";
      return d;
    }
  } else if (name.front() == '/') {
    // A path given directly is accepted when it is one of the configured ports, compared character
    // by character. Only other paths have to be found in the driver table.
    for (int n = 1; n <= 4; ++n) {
      if (ports.com(n) == name) path = std::string(name);
    }
    if (path.empty() && isSerialLine(std::string(name))) path = std::string(name);
    if (path.empty()) {
      d.refusal = "not a serial line";
      return d;
    }
  } else {
    d.refusal = "not a COM port";
    return d;
  }
  const auto settings = parseSerialSettings(settingsText);
  if (!settings) {
    d.refusal = "bad line settings";
    return d;
  }
  d.path = std::move(path);
  d.settings = *settings;
  return d;
}

namespace {

constexpr const char* kTtyDriverTable = "/proc/tty/drivers";

// "64" or "64-111": the first and last minor number.
std::optional<std::pair<unsigned, unsigned>> minorRange(std::string_view t) {
  // A single number serves as both ends of the range. A reversed range is passed on as it is and
  // matches no minor number.
  const std::size_t dash = t.find('-');
  const auto first = smallNumber(t.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : smallNumber(t.substr(dash + 1));
  if (!first || !last) return std::nullopt;
  return std::make_pair(static_cast<unsigned>(*first), static_cast<unsigned>(*last));
}

}  // namespace

// Works on the table's text alone. With the row "serial /dev/ttyS 4 64-111 serial", major 4 and
// minor 65 give true, and major 4 and minor 1 give false.
bool serialDriverOwns(std::string_view table, unsigned major, unsigned minor) {
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    const std::string_view line = table.substr(0, end);
    // Cuts the line off before any `continue` below, so the loop always moves on; a last line
    // without a line end is still read.
    table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      const std::size_t from = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      if (i > from) words.push_back(line.substr(from, i - from));
    }
    // Name, node, major, minors, type: read from the end.
    if (words.size() < 5) continue;
    const std::string_view type = words[words.size() - 1];
    // "pty:slave" is accepted so that the program's end of a PseudoTerminal passes as a serial
    // line.
    if (type != "serial" && type != "pty:slave") continue;
    const auto driverMajor = smallNumber(words[words.size() - 3]);
    const auto minors = minorRange(words[words.size() - 2]);
    // A row that does not fit does not end the search, since several drivers can share a major
    // number and differ in their minor numbers.
    if (!driverMajor || static_cast<unsigned>(*driverMajor) != major || !minors) continue;
    if (minor >= minors->first && minor <= minors->second) return true;
  }
  return false;
}

bool isSerialLine(const std::string& path) {
  struct stat st {};
  // stat() follows symbolic links, so a link to a device is judged by the device's own numbers. A
  // path that is missing or not a character device ends here.
  if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
  std::ifstream in(kTtyDriverTable);
  // Without the driver table nothing can be confirmed, so the answer is no.
  if (!in) return false;
  std::stringstream table;
  table << in.rdbuf();
  return serialDriverOwns(table.str(), major(st.st_rdev), minor(st.st_rdev));
}

/**************************** 2. The serial line *****************************/

namespace {

tcflag_t sizeFlag(int bits) {
  switch (bits) {
    case 5:
      return CS5;
    case 6:
      return CS6;
    case 7:
      return CS7;
    default:
      return CS8;
  }
}

// Milliseconds left until `deadline`, at least 0.
int msLeft(std::chrono::steady_clock::time_point deadline) {
  // The cast drops fractions: with less than a millisecond left the result is 0, and poll() then
  // looks once without waiting.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// poll() for `events` until `deadline`; false when the time ran out.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // Each pass works out the time left again, so signals do not lengthen the wait. A deadline
    // already past still gets one look, and an error or hang-up also counts as ready, for the next
    // read or write to report.
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, msLeft(deadline));
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) return true;  // let the read or write report it
  }
}

}  // namespace

SerialPort::SerialPort(const std::filesystem::path& path, const SerialSettings& settings)
    : path_(path.string()) {
  // Not blocking on the open: a line without carrier must not hang here.
  fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) throwSysError(errno, SysOp::Device, path_);
  termios t{};
  if (::tcgetattr(fd_, &t) != 0) {
    // The destructor does not run when a constructor throws, so the descriptor has to be closed
    // here.
    close();
    throw RunError(rterr::kDeviceUnavailable, path_ + ": not a serial line");
  }
  ::cfmakeraw(&t);
  // With software flow control off, the XON and XOFF bytes travel as plain data in both
  // directions.
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // The fields are cleared before the wanted bits go in. cfmakeraw() has set CS8, which covers the
  // bits of the smaller sizes, so adding CS7 to it would still mean 8 bits.
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  // CLOCAL ignores the modem control lines, and CREAD turns the receiver on.
  t.c_cflag |= CLOCAL | CREAD | sizeFlag(settings.dataBits);
  if (settings.parity != 'N') t.c_cflag |= PARENB;
  if (settings.parity == 'O' || settings.parity == 'M') t.c_cflag |= PARODD;
  // CMSPAR makes the parity bit constant: 1 together with PARODD (M), 0 without it (S). Even
  // parity is PARENB alone.
  if (settings.parity == 'M' || settings.parity == 'S') t.c_cflag |= CMSPAR;
  if (settings.stopBits == 2) t.c_cflag |= CSTOPB;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  // A rate that is not in the table falls back to 300 baud.
  const auto code = speedCode(settings.baud);
  ::cfsetispeed(&t, code ? *code : B300);
  ::cfsetospeed(&t, code ? *code : B300);
  if (::tcsetattr(fd_, TCSANOW, &t) != 0) {
    // close() may change errno, so the value is kept first.
    const int e = errno;
    close();
    throwSysError(e, SysOp::Device, path_);
  }
  // What the device sent before this reading is not part of its answer.
  ::tcflush(fd_, TCIFLUSH);
}

SerialPort::~SerialPort() {
  close();
}

void SerialPort::close() {
  // After the first call fd_ is -1, so closing again, as the destructor does, has no effect.
  if (fd_ < 0) return;
  ::close(fd_);  // never retried: the descriptor is gone even after EINTR
  fd_ = -1;
}

void SerialPort::write(std::string_view bytes, int timeoutMs) {
  if (fd_ < 0) throw RunError(rterr::kBadFileNumber, "serial line closed: " + path_);
  // One deadline covers the whole text and not each piece, so bytes may already have gone out when
  // the timeout is thrown. Returning means that the system took the bytes, not that they have left
  // the line.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) throwSysError(errno, SysOp::Device, path_);
    // Reached when the output buffer is full; the loop tries again once there is room.
    if (!waitFor(fd_, POLLOUT, deadline)) {
      throw RunError(rterr::kDeviceTimeout, path_ + ": the line takes no output");
    }
  }
}

// The line is read only after poll() says there is something to read: a
// raw line (VMIN 0, VTIME 0) answers "nothing yet" and "hung up" alike with
// a read of 0 bytes.
std::optional<std::uint8_t> SerialPort::readByte(int timeoutMs) {
  if (fd_ < 0) throw RunError(rterr::kBadFileNumber, "serial line closed: " + path_);
  // The deadline is fixed before the loop, so retries use up the same time. A timeout of 0 only
  // asks whether a byte is waiting. Silence returns nothing, while a lost line throws.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    const int r = ::poll(&p, 1, msLeft(deadline));
    if (r == 0) return std::nullopt;
    if (r < 0) {
      if (errno == EINTR) continue;
      throwSysError(errno, SysOp::Device, path_);
    }
    // POLLIN is tested rather than the hang-up flag, so bytes that arrived before a hang-up are
    // still handed out first.
    if (!(p.revents & POLLIN)) throw RunError(rterr::kDeviceIo, path_ + ": the line hung up");
    std::uint8_t b = 0;
    const ssize_t n = ::read(fd_, &b, 1);
    if (n == 1) return b;
    if (n == 0) throw RunError(rterr::kDeviceIo, path_ + ": the line hung up");
    // The byte announced by poll() could not be fetched this time, so the wait goes on with the
    // time left.
    if (errno == EINTR || errno == EAGAIN) continue;
    throwSysError(errno, SysOp::Device, path_);
  }
}

/***************************** 3. Pseudo-terminals ***************************/

PseudoTerminal::PseudoTerminal() {
  if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
    throwSysError(errno, SysOp::Device, "openpty");
  }
  termios t{};
  // Raw mode keeps the terminal layer from echoing or translating bytes before a SerialPort has
  // set the line up. slave_ stays open until hangUp(), so the program closing its own descriptor
  // does not look like a hang-up on this side.
  if (::tcgetattr(slave_, &t) == 0) {
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
  }
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  char name[128] = {};
  if (::ttyname_r(slave_, name, sizeof name) == 0) slavePath_ = name;
}

PseudoTerminal::~PseudoTerminal() {
  hangUp();
}

std::string PseudoTerminal::readFromProgram(int timeoutMs) {
  std::string got;
  while (master_ >= 0) {
    // The deadline starts anew on each pass, so timeoutMs is the silence that ends the reading and
    // not its total length: with 50 ms, pieces that come every 40 ms keep it going.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    if (!waitFor(master_, POLLIN, deadline)) break;
    char buf[256];
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n > 0) {
      got.append(buf, static_cast<std::size_t>(n));
    } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      continue;
    } else {
      break;  // the program's side is closed
    }
  }
  return got;
}

void PseudoTerminal::writeToProgram(std::string_view bytes) {
  while (master_ >= 0 && !bytes.empty()) {
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      // The buffer is full until the program reads. The result of the wait is not needed, because
      // the loop writes again either way, and there is no overall time limit.
      waitFor(master_, POLLOUT, std::chrono::steady_clock::now() + std::chrono::milliseconds(100));
    } else {
      throwSysError(errno, SysOp::Device, "pseudo-terminal");
    }
  }
}

// Closing the master side is what a SerialPort on the slave path sees as the line hanging up. With
// both descriptors at -1 a second call does nothing, and the read and write loops above end at
// once.
void PseudoTerminal::hangUp() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
  slave_ = master_ = -1;
}

}  // namespace korvu
