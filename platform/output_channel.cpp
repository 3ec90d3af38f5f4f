// Output channels: BASIC's column bookkeeping, and the three destinations
// (a file, a printer as a file or a program, the screen).
//
// Divisions of this file:
//   1. Columns, width, TAB, SPC and print zones
//   2. Files and printer files
//   3. Printer programs
//   4. The screen
//   5. Device names and the device table
#include "platform/output_channel.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/data_path.h"
#include "platform/file_claim.h"
#include "platform/run_error.h"
#include "platform/run_program.h"
#include "platform/screen.h"

extern char** environ;

namespace korvu {

/************** 1. Columns, width, TAB, SPC and print zones ******************/

namespace {

constexpr int kZoneWidth = 14;
constexpr int kFileWidth = 255;
constexpr int kPrinterWidth = 80;
constexpr int kScreenWidth = 80;

bool resetsColumn(char c) {
  return c == '\r' || c == '\n' || c == '\f';
}

}  // namespace

// Every byte of printed text: a byte that would go past a limited width
// starts a new line first (so a line filled exactly to the width gets one
// line end, not two); CR, LF and FF put the column back to 1. Text that
// needs no line end added goes out as it is.
void OutputChannel::emitTracked(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::size_t lastReset = bytes.find_last_of("\r\n\f");
  const auto after = static_cast<long>(
      lastReset == std::string_view::npos ? bytes.size() : bytes.size() - lastReset - 1);
  if (!limited() ||
      (lastReset == std::string_view::npos && column_ - 1 + after <= static_cast<long>(width_))) {
    emit(bytes);
    column_ = static_cast<int>((lastReset == std::string_view::npos ? column_ : 1) + after);
    return;
  }
  std::string out;
  out.reserve(bytes.size() + 2);
  for (char c : bytes) {
    if (resetsColumn(c)) {
      out.push_back(c);
      column_ = 1;
      continue;
    }
    if (column_ > width_) {
      out += "\r\n";
      column_ = 1;
    }
    out.push_back(c);
    ++column_;
  }
  emit(out);
}

void OutputChannel::print(std::string_view text) {
  if (limited() && column_ > 1 &&
      column_ - 1 + static_cast<long>(text.size()) > static_cast<long>(width_)) {
    newLine();
  }
  emitTracked(text);
}

void OutputChannel::printLine(std::string_view text) {
  print(text);
  newLine();
}

void OutputChannel::newLine() {
  emit("\r\n");
  column_ = 1;
}

void OutputChannel::tab(int n) {
  if (n < 1) n = 1;
  if (limited() && n > width_) n = (n - 1) % width_ + 1;
  if (column_ > n) newLine();
  emitTracked(std::string(static_cast<std::size_t>(n - column_), ' '));
}

void OutputChannel::spc(int count) {
  if (count < 0) count = 0;
  if (limited() && count > width_) count %= width_;
  emitTracked(std::string(static_cast<std::size_t>(count), ' '));
}

// Zones start at columns 1, 15, 29, ...; only whole zones count, so at
// width 80 there are five (the last at 57) and at width 132 nine.
void OutputChannel::zone() {
  const int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (limited() && next + kZoneWidth - 1 > width_) {
    newLine();
    return;
  }
  emitTracked(std::string(static_cast<std::size_t>(next - column_), ' '));
}

void OutputChannel::raw(std::string_view bytes) {
  if (bytes.empty()) return;
  emit(bytes);
  if (bytes.find_last_of("\r\n\f") != std::string_view::npos) column_ = 1;
}

/************************ 2. Files and printer files *************************/

namespace {

// Writes everything or throws; a statement that fails is written again
// whole when the error trap retries it.
void writeAll(SysCalls& sys, int fd, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    const long n = sys.write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throwSysError(errno, SysOp::Write, name);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Every PRINT # goes to the file at once (one write per statement), so
// nothing is held back that a later statement's error would cut off.
class FdChannel : public OutputChannel {
 public:
  FdChannel(SysCalls& sys, int fd, std::string name, int width)
      : OutputChannel(width), sys_(sys), fd_(fd), name_(std::move(name)) {}
  ~FdChannel() override {
    if (fd_ >= 0) sys_.close(fd_);
  }
  FdChannel(const FdChannel&) = delete;
  FdChannel& operator=(const FdChannel&) = delete;

  void close() override {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (sys_.close(fd) != 0 && errno != EINTR) throwSysError(errno, SysOp::Close, name_);
  }

 protected:
  void emit(std::string_view bytes) override {
    if (fd_ < 0) throw RunError(rterr::kBadFileNumber, "channel closed: " + name_);
    writeAll(sys_, fd_, bytes, name_);
  }
  const std::string& name() const { return name_; }
  SysCalls& sys_;
  int fd_;

 private:
  std::string name_;
};

std::unique_ptr<OutputChannel> openFile(SysCalls& sys, const std::filesystem::path& path,
                                        OutputMode mode) {
  const int flags =
      O_WRONLY | O_CREAT | O_CLOEXEC | (mode == OutputMode::Append ? O_APPEND : O_TRUNC);
  const int fd = sys.open(path.c_str(), flags, 0666);
  if (fd < 0) throwSysError(errno, SysOp::Open, path.string());
  return std::make_unique<FdChannel>(sys, fd, path.string(), kFileWidth);
}

// A printer that is a file (or a device node) is appended to. The open does
// not wait: a FIFO with no reader is an unavailable printer, not a hang.
std::unique_ptr<OutputChannel> openPrinterFile(SysCalls& sys, const std::string& path,
                                               const std::string& name) {
  const int fd =
      sys.open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) throwSysError(errno, SysOp::Device, name + " " + path);
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return std::make_unique<FdChannel>(sys, fd, name + " " + path, kPrinterWidth);
}

/*************************** 3. Printer programs *****************************/
//
// A printer that is a program (for example the system's print command) is
// started with an argument vector, no shell, its standard input reading
// the channel and its standard output and error on /dev/null (they would
// otherwise write over the full-screen display). A program that cannot be
// started is error 68 at once; one that stops reading is error 25 on the
// next write; one that ends with a non-zero status or by a signal is error
// 25 when the channel closes.
//
// A reader going away must not kill us with SIGPIPE: the platform ignores
// SIGPIPE once, on the first printer program, and a write then fails with
// EPIPE (error 25). The program itself starts with SIGPIPE at its default.

void ignoreBrokenPipes() {
  static const bool once = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)once;
}

class ProgramChannel : public FdChannel {
 public:
  ProgramChannel(SysCalls& sys, int fd, pid_t pid, std::string name)
      : FdChannel(sys, fd, std::move(name), kPrinterWidth), pid_(pid) {}
  ~ProgramChannel() override {
    if (fd_ >= 0) {
      sys_.close(fd_);
      fd_ = -1;
    }
    wait();
  }

  void close() override {
    if (fd_ >= 0) {
      sys_.close(fd_);
      fd_ = -1;
    }
    const int status = wait();
    if (status < 0) return;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw RunError(
          rterr::kDeviceFault,
          name() + (WIFEXITED(status) ? " ended with status " + std::to_string(WEXITSTATUS(status))
                                      : " ended by signal " + std::to_string(WTERMSIG(status))));
    }
  }

 private:
  // The program's wait status; -1 when it was collected already (or
  // someone else collected it).
  int wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(pid_, &status, 0);
    } while (r < 0 && errno == EINTR);
    pid_ = -1;
    return r < 0 ? -1 : status;
  }
  pid_t pid_;
};

std::unique_ptr<OutputChannel> openPrinterProgram(SysCalls& sys,
                                                  const std::vector<std::string>& argv,
                                                  const std::string& name) {
  if (argv.empty() || argv.front().empty()) {
    throw RunError(rterr::kDeviceUnavailable, name + ": no printer program set");
  }
  ignoreBrokenPipes();
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) throwSysError(errno, SysOp::Device, name);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp reports a program that cannot be executed as its result.
  const int rc = ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ::close(pipeFds[0]);
  if (rc != 0) {
    ::close(pipeFds[1]);
    const int code = runErrorFromErrno(rc, SysOp::Device);
    if (code == rterr::kOutOfMemory || code == rterr::kTooManyFiles) {
      throwSysError(rc, SysOp::Device, name + " " + argv.front());
    }
    throw RunError(rterr::kDeviceUnavailable,
                   name + ": cannot start " + argv.front() + " (errno " + std::to_string(rc) + ")");
  }
  return std::make_unique<ProgramChannel>(sys, pipeFds[1], pid, name + " " + argv.front());
}

/******************************** 4. The screen ******************************/

// "SCRN:" as a teletype on the active page: text at the cursor, CR LF (or
// a lone CR or LF) a new line, FF a cleared screen.
class ScreenChannel : public OutputChannel {
 public:
  explicit ScreenChannel(Screen& screen) : OutputChannel(kScreenWidth), screen_(screen) {}

 protected:
  void emit(std::string_view bytes) override {
    std::size_t start = 0;
    auto printRun = [&](std::size_t end) {
      if (end > start) screen_.print(bytes.substr(start, end - start));
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c != '\r' && c != '\n' && c != '\f') {
        afterCr_ = false;
        continue;
      }
      printRun(i);
      start = i + 1;
      if (c == '\f') {
        screen_.cls();
        afterCr_ = false;
      } else if (c == '\n' && afterCr_) {
        afterCr_ = false;  // the LF of a CR LF pair
      } else {
        screen_.newLine();
        afterCr_ = c == '\r';
      }
    }
    printRun(bytes.size());
  }

 private:
  Screen& screen_;
  bool afterCr_ = false;
};

}  // namespace

/******************** 5. Device names and the device table *******************/

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
           return up(x) == up(y);
         });
}

}  // namespace

std::unique_ptr<OutputChannel> openClaimedFile(const FileClaim& claim) {
  return std::make_unique<FdChannel>(claim.sys(), claim.emptyForWriting(), claim.path().string(),
                                     kFileWidth);
}

std::optional<int> printerNumber(std::string_view name) {
  if (name.size() == 5 && name[4] == ':') name.remove_suffix(1);
  if (name.size() != 4 || !equalsIgnoringCase(name.substr(0, 3), "LPT")) return std::nullopt;
  if (name[3] < '1' || name[3] > '4') return std::nullopt;
  return name[3] - '0';
}

DeviceTable DeviceTable::fromEnvironment() {
  DeviceTable table;
  for (int n = 1; n <= 4; ++n) {
    const std::string lpt = "LPT" + std::to_string(n);
    PrinterSetting s;
    const char* value = std::getenv(("KORVU_" + lpt).c_str());
    if (value && value[0] == '|') {
      s.kind = PrinterSetting::Kind::Program;
      s.argv = commandWords(value + 1);
    } else if (value && value[0] != '\0') {
      s.path = value;
    } else {
      s.path = lpt + ".PRN";
    }
    table.set(n, std::move(s));
  }
  return table;
}

std::unique_ptr<OutputChannel> openOutput(std::string_view name, const DeviceTable& devices,
                                          Screen* screen, OutputMode mode,
                                          const std::filesystem::path& dir, SysCalls& sys) {
  if (const auto n = printerNumber(name)) {
    const PrinterSetting& s = devices.lpt(*n);
    const std::string device = "LPT" + std::to_string(*n) + ":";
    if (s.kind == PrinterSetting::Kind::Program) return openPrinterProgram(sys, s.argv, device);
    const std::string path =
        s.path.empty() ? (dir / ("LPT" + std::to_string(*n) + ".PRN")).string() : s.path;
    return openPrinterFile(sys, path, device);
  }
  if (equalsIgnoringCase(name, "SCRN:")) {
    if (!screen) throw RunError(rterr::kDeviceUnavailable, "SCRN: no screen");
    return std::make_unique<ScreenChannel>(*screen);
  }
  if (!isPlainDataName(name)) {
    throw RunError(rterr::kBadFileName, "bad file name: " + std::string(name));
  }
  return openFile(sys, dataPath(name, dir), mode);
}

}  // namespace korvu
