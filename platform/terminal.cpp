// The real terminal on ncursesw.
//
// Divisions of this file:
//   Signals          the end flag and the crash restore, both prepared
//                    outside the handlers so the handlers only write,
//                    reset the tty modes and re-raise
//   Session          taking the terminal over and giving it back
//   Display          drawing the visible page, at once from the program's
//                    waits and, throttled, from a thread of its own
//   Key source       the terminal's bytes through KeyDecoder
//   Terminal         the public class
//
// Threads. The program runs on its own thread; the display keeps a second
// one that draws the screen while the program works without waiting for a
// key (labels printing, a report's progress). Every curses call, from
// either thread, holds the terminal lock; the screen has its own, taken
// inside it (terminal lock, then screen lock, never the other way).
#include "platform/terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/run_error.h"
#include "platform/screen.h"
#include "platform/terminal_colors.h"

// ncursesw with the wide-character calls, as functions only: the macro
// forms (erase(), clear(), move(), ...) would clash with C++ names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace korvu {

namespace {

constexpr const char* kNeedTerminal = "This program needs a terminal (80x25 or larger)";
constexpr const char* kTooSmall = "Terminal too small: 80x25 needed";

// ===========================================================================
// Signals
//
// The only state the handlers touch: a flag, and a restore block that the
// session fills in (armed last) while it holds the terminal.

// SIGHUP, SIGTERM or SIGINT arrived: the key source reports exhausted, so
// the program ends in order through its key loop.
volatile std::sig_atomic_t gEndRequested = 0;

struct CrashRestore {
  volatile std::sig_atomic_t armed = 0;  // the fields below are ready
  int fd = -1;                           // the terminal
  termios saved{};                       // its modes before the session
  std::array<char, 512> bytes{};         // attributes off, cursor on, main screen
  std::size_t length = 0;
};
CrashRestore gCrash;

// The signals of a crash: the restore runs on them, on any thread.
constexpr std::array<int, 5> kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Room for the crash handler to run on when the crash is a stack overflow.
alignas(16) char gAltStack[64 * 1024];

extern "C" void onEndSignal(int) {
  gEndRequested = 1;
}

// Async-signal-safe only: write, tcsetattr, raise. The handler was
// installed with SA_RESETHAND | SA_NODEFER, so the default action is back
// and raise() takes it at once (a core dump for SIGSEGV, SIGABRT, ...).
extern "C" void onCrashSignal(int sig) {
  if (gCrash.armed) {
    if (::write(gCrash.fd, gCrash.bytes.data(), gCrash.length) < 0) {
      // Nothing more can be done for the screen; the modes still matter.
    }
    ::tcsetattr(gCrash.fd, TCSANOW, &gCrash.saved);
  }
  ::raise(sig);
}

// A terminfo string without its padding marks ("$<5>"), or nothing.
std::string capability(const char* name) {
  const char* s = ::tigetstr(name);
  std::string out;
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return out;
  for (const char* p = s; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>')) {
        p = end;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

// Fills the crash restore block for the session's terminal (its saved
// modes are already in it). Needs the terminal's terminfo loaded.
void armCrashRestore(int fd) {
  std::string bytes = capability("sgr0") + capability("cnorm");
  const std::string rmcup = capability("rmcup");
  bytes += rmcup.empty() ? "\r\n" : rmcup;
  const std::size_t n = std::min(bytes.size(), gCrash.bytes.size());
  std::memcpy(gCrash.bytes.data(), bytes.data(), n);
  gCrash.length = n;
  gCrash.fd = fd;
  gCrash.armed = 1;
}

// ===========================================================================
// Session

// Today's terminals are UTF-8; in the C locale ncursesw could show none of
// the box characters, so a non-UTF-8 character type falls back to C.UTF-8.
void useUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(::nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A stream on `fd`: the standard one, or one on a copy of the descriptor
// (closed with the stream, so the caller's descriptor stays its own).
FILE* streamOn(int fd, const char* mode, FILE* standard, int standardFd, bool& owned) {
  owned = false;
  if (fd == standardFd) return standard;
  const int copy = ::dup(fd);
  if (copy < 0) return nullptr;
  FILE* f = ::fdopen(copy, mode);
  if (f == nullptr) {
    ::close(copy);
    return nullptr;
  }
  owned = true;
  return f;
}

class Session {
 public:
  explicit Session(const TerminalOptions& options)
      : inFd_(options.inputFd), outFd_(options.outputFd) {
    try {
      open(options);
    } catch (...) {
      release();
      throw;
    }
  }
  ~Session() { release(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  int inputFd() const { return inFd_; }
  termcolor::Mode mode() const { return mode_; }
  bool ended() const { return ended_; }
  bool suspended() const { return suspended_; }

  // Before an exec: the tty modes the shell had (cooked, echo), while the
  // alternate screen and its picture stay; the next program's newterm
  // starts from those modes. Nothing is written to the terminal.
  void suspend() {
    if (ended_ || suspended_) return;
    ::reset_shell_mode();
    suspended_ = true;
  }
  // Program modes again (the exec did not happen after all).
  void resume() {
    if (!suspended_) return;
    ::reset_prog_mode();
    suspended_ = false;
  }
  // The terminal as it was: main screen, modes, cursor.
  void end() {
    if (ended_) return;
    gCrash.armed = 0;
    ::endwin();
    ended_ = true;
  }

 private:
  void open(const TerminalOptions& options) {
    if (!::isatty(inFd_) || !::isatty(outFd_)) {
      throw RunError(rterr::kDeviceUnavailable, kNeedTerminal);
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') throw RunError(rterr::kDeviceUnavailable, kNeedTerminal);
    useUtf8Locale();

    gCrash.armed = 0;
    if (::tcgetattr(outFd_, &gCrash.saved) != 0) {
      throw RunError(rterr::kDeviceUnavailable, kNeedTerminal);
    }
    out_ = streamOn(outFd_, "w", stdout, STDOUT_FILENO, ownOut_);
    in_ = streamOn(inFd_, "r", stdin, STDIN_FILENO, ownIn_);
    if (out_ == nullptr || in_ == nullptr) throw RunError(rterr::kDeviceUnavailable, kNeedTerminal);

    // newterm rather than initscr: initscr ends the process when TERM is
    // unknown, newterm returns NULL.
    screen_ = ::newterm(nullptr, out_, in_);
    if (screen_ == nullptr) {
      throw RunError(rterr::kDeviceUnavailable,
                     std::string(kNeedTerminal) + "; TERM=" + term + " is not usable");
    }
    ::set_term(screen_);
    if (capability("cup").empty()) {
      // A terminal that cannot place the cursor (dumb, a printer).
      throw RunError(rterr::kDeviceUnavailable,
                     std::string(kNeedTerminal) + "; TERM=" + term + " cannot place the cursor");
    }
    armCrashRestore(outFd_);

    ::raw();                     // every key as bytes: no line editing, Ctrl+C/Z/S/Q are keys
    ::noecho();                  // the program draws what is typed
    ::nonl();                    // Enter arrives as CR; LF is not turned into CR LF on output
    ::keypad(stdscr, FALSE);     // no curses key decoding: KeyDecoder reads the bytes
    ::nodelay(stdscr, TRUE);     // wgetch never waits: the key loop polls
    ::scrollok(stdscr, FALSE);   // writing the last cell never scrolls
    ::leaveok(stdscr, FALSE);    // the cursor goes where the screen says
    ::intrflush(stdscr, FALSE);  // no output flush on an interrupt key
    // meta() is not called: the 8-bit input a UTF-8 terminal needs is the
    // tty's own setting, and on xterm meta() would make Alt set the top bit.
    // No use_default_colors(): the PC's colours are explicit, black included.
    mode_ = termcolor::Mode::kMono;
    if (!options.monochrome && ::has_colors() && ::start_color() == OK) {
      mode_ = termcolor::chooseMode(false, true, COLORS, COLOR_PAIRS);
      for (int p = 1; p <= termcolor::pairCount(mode_); ++p) {
        const termcolor::PairColors c = termcolor::pairColors(p, mode_);
        ::init_pair(static_cast<short>(p), static_cast<short>(c.fg), static_cast<short>(c.bg));
      }
    }
  }

  void release() {
    if (screen_ != nullptr) {
      end();
      ::delscreen(screen_);
      screen_ = nullptr;
    }
    gCrash.armed = 0;
    if (ownOut_ && out_ != nullptr) std::fclose(out_);
    if (ownIn_ && in_ != nullptr) std::fclose(in_);
    out_ = in_ = nullptr;
    ownOut_ = ownIn_ = false;
  }

  int inFd_;
  int outFd_;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  bool ownIn_ = false;
  bool ownOut_ = false;
  SCREEN* screen_ = nullptr;
  termcolor::Mode mode_ = termcolor::Mode::kMono;
  bool suspended_ = false;
  bool ended_ = false;
};

// ===========================================================================
// Display

// A cell as curses draws it: attributes and pair of each attribute byte.
struct CursesLook {
  attr_t attrs = A_NORMAL;
  short pair = 0;
  bool blank = false;
};

attr_t cursesAttrs(unsigned flags) {
  attr_t a = A_NORMAL;
  if (flags & termcolor::look::kBold) a |= A_BOLD;
  if (flags & termcolor::look::kBlink) a |= A_BLINK;
  if (flags & termcolor::look::kReverse) a |= A_REVERSE;
  if (flags & termcolor::look::kUnderline) a |= A_UNDERLINE;
  return a;
}

// The display thread draws at most once per this gap, so a program that
// prints character by character is drawn in steps, and any change reaches
// the terminal within the gap and one draw.
constexpr std::chrono::milliseconds kFollowGap{20};

class CursesDisplay final : public Display {
 public:
  CursesDisplay(Session& session, std::mutex& lock, bool& resized)
      : session_(session), lock_(lock), resized_(resized) {
    for (int a = 0; a < 256; ++a) {
      const termcolor::Look l = termcolor::lookOf(static_cast<std::uint8_t>(a), session.mode());
      looks_[a] = {cursesAttrs(l.flags), static_cast<short>(l.pair),
                   (l.flags & termcolor::look::kBlank) != 0};
    }
  }
  ~CursesDisplay() override { stopFollowing(); }
  CursesDisplay(const CursesDisplay&) = delete;
  CursesDisplay& operator=(const CursesDisplay&) = delete;

  void show(Screen& screen) override {
    std::lock_guard guard(lock_);
    if (!session_.ended()) session_.resume();
    draw(screen);
  }

  void suspendForExec() override {
    std::lock_guard guard(lock_);
    session_.suspend();
  }

  void close() override {
    stopFollowing();
    std::lock_guard guard(lock_);
    session_.end();
  }

  void follow(Screen* screen) override {
    stopFollowing();
    if (screen == nullptr) return;
    followed_ = screen;
    stop_ = false;
    pending_ = true;  // the first picture
    // Signals go to the program's thread, whose key wait they end; a
    // crash on the drawing thread still runs the crash restore.
    sigset_t all;
    sigset_t before;
    ::sigfillset(&all);
    for (int sig : kCrashSignals) ::sigdelset(&all, sig);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    thread_ = std::thread([this] { followLoop(); });
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    screen->setChangeHook([this] { wake(); });
  }

 private:
  // The screen changed while nothing was waiting to be drawn.
  void wake() {
    {
      std::lock_guard guard(wakeLock_);
      pending_ = true;
    }
    wakeup_.notify_one();
  }

  void stopFollowing() {
    if (!thread_.joinable()) return;
    followed_->setChangeHook({});
    {
      std::lock_guard guard(wakeLock_);
      stop_ = true;
    }
    wakeup_.notify_one();
    thread_.join();
    followed_ = nullptr;
  }

  // Woken by a change, waits out the rest of the gap since the last draw
  // (so changes made meanwhile go together), then draws. Nothing is drawn
  // while the terminal is handed to an exec or given back.
  void followLoop() {
    std::unique_lock wait(wakeLock_);
    for (;;) {
      wakeup_.wait(wait, [this] { return pending_ || stop_; });
      if (stop_) return;
      const auto due =
          std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(lastDraw_)) +
          kFollowGap;
      if (wakeup_.wait_until(wait, due, [this] { return stop_; })) return;
      pending_ = false;
      wait.unlock();
      {
        std::lock_guard guard(lock_);
        if (!session_.suspended() && !session_.ended()) draw(*followed_);
      }
      wait.lock();
    }
  }

  // Draws what changed (everything after a resize). Holds the terminal lock.
  void draw(Screen& screen) {
    screen.takeChanges(changes_);
    if (session_.ended()) return;
    const Screen::Changes& c = changes_;
    int rows = 0;
    int cols = 0;
    getmaxyx(stdscr, rows, cols);
    const bool full = !drawn_ || resized_ || rows != rows_ || cols != cols_;
    const int level = cursorLevel(c);
    if (!full && !c.any && level == cursorLevel_ && c.row == cursorRow_ && c.col == cursorCol_) {
      return;
    }
    if (full) ::wclear(stdscr);  // after a resize the terminal's picture is unknown
    const bool small = rows < Screen::kRows || cols < Screen::kCols;
    const int drawRows = std::min(rows, static_cast<int>(Screen::kRows));
    const int drawCols = std::min(cols, static_cast<int>(Screen::kCols));
    for (int r = 0; r < drawRows; ++r) {
      if (full || c.damaged[static_cast<std::size_t>(r)]) drawRow(c.cells, r, drawCols);
    }
    if (small) {
      ::wattr_set(stdscr, A_REVERSE, 0, nullptr);
      ::mvwaddnstr(stdscr, 0, 0, kTooSmall, cols);
      ::wattr_set(stdscr, A_NORMAL, 0, nullptr);
      ::wclrtoeol(stdscr);
    }
    placeCursor(c, level, rows, cols, small);
    ::wrefresh(stdscr);
    lastDraw_ = std::chrono::steady_clock::now().time_since_epoch().count();
    drawn_ = true;
    resized_ = false;
    rows_ = rows;
    cols_ = cols;
  }

  // The cursor as curs_set() takes it: 0 hidden, 1 normal, 2 very visible
  // (a block: the cursor's start and stop lines four or more apart).
  static int cursorLevel(const Screen::Changes& c) {
    if (!c.cursorVisible) return 0;
    return c.cursorStop - c.cursorStart >= 3 ? 2 : 1;
  }

  void drawRow(const Screen::Page& page, int r, int n) {
    std::array<cchar_t, Screen::kCols> line{};
    for (int c = 0; c < n; ++c) {
      const Cell cell = page[static_cast<std::size_t>(r * Screen::kCols + c)];
      const CursesLook& l = looks_[cell.attr];
      const wchar_t text[2] = {l.blank ? L' ' : static_cast<wchar_t>(cp437::toUnicode(cell.ch)),
                               L'\0'};
      ::setcchar(&line[static_cast<std::size_t>(c)], text, l.attrs, l.pair, nullptr);
    }
    ::mvwadd_wchnstr(stdscr, r, 0, line.data(), n);
  }

  void placeCursor(const Screen::Changes& c, int level, int rows, int cols, bool small) {
    const bool fits = c.row <= rows && c.col <= cols && !(small && c.row == 1);
    const int shown = fits ? level : 0;
    if (shown != cursesCursor_) {
      ::curs_set(shown);
      cursesCursor_ = shown;
    }
    if (fits) ::wmove(stdscr, c.row - 1, c.col - 1);
    cursorLevel_ = level;
    cursorRow_ = c.row;
    cursorCol_ = c.col;
  }

  Session& session_;
  std::mutex& lock_;  // the terminal lock: every curses call
  bool& resized_;
  std::array<CursesLook, 256> looks_{};
  // Under the terminal lock:
  Screen::Changes changes_;
  bool drawn_ = false;
  int rows_ = 0;
  int cols_ = 0;
  int cursorLevel_ = -1;  // the screen's cursor as last shown
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  int cursesCursor_ = -1;  // what curs_set was last given
  std::atomic<std::chrono::steady_clock::rep> lastDraw_{0};
  // The display thread and its wake-ups (under wakeLock_).
  Screen* followed_ = nullptr;
  std::thread thread_;
  std::mutex wakeLock_;
  std::condition_variable wakeup_;
  bool pending_ = false;
  bool stop_ = false;
};

// ===========================================================================
// Key source

// How long a lone Esc waits for the rest of a sequence: KORVU_ESCDELAY in
// milliseconds, else 25 ms (sequences arrive in one write; people do not
// type Esc and [ that fast).
std::chrono::milliseconds escDelay() {
  constexpr long kDefaultMs = 25;
  const char* v = std::getenv("KORVU_ESCDELAY");
  if (v == nullptr || *v == '\0') return std::chrono::milliseconds(kDefaultMs);
  char* end = nullptr;
  const long ms = std::strtol(v, &end, 10);
  if (*end != '\0' || ms < 0) return std::chrono::milliseconds(kDefaultMs);
  return std::chrono::milliseconds(std::min(ms, 5000L));
}

class CursesKeys final : public KeySource {
 public:
  CursesKeys(Session& session, std::mutex& lock, bool& resized)
      : session_(session), lock_(lock), resized_(resized), escDelay_(escDelay()) {}

  // A sequence begun is given the rest of the Esc delay here: its bytes
  // come in one write, so they are there at once, while a lone Esc waits
  // out the delay and is delivered by this same call. One poll between two
  // labels therefore sees an Esc pressed during the first.
  std::optional<int> poll() override {
    for (;;) {
      std::unique_lock guard(lock_);
      if (session_.ended()) return std::nullopt;
      session_.resume();
      readAvailable();
      if (auto k = decoder_.next(false)) return k;
      if (!decoder_.pending()) return std::nullopt;
      const auto left = escDelay_ - (std::chrono::steady_clock::now() - lastByte_);
      if (left <= std::chrono::steady_clock::duration::zero() || exhausted()) {
        return decoder_.next(true);
      }
      guard.unlock();
      waitReadable(std::chrono::ceil<std::chrono::milliseconds>(left));
    }
  }

  bool waitForInput(std::chrono::milliseconds timeout) override {
    if (session_.ended()) return false;
    waitReadable(timeout);
    return true;
  }

  bool exhausted() const override { return gEndRequested != 0 || hungUp_ || session_.ended(); }
  bool lastKeyShifted() const override { return decoder_.lastKeyShifted(); }

 private:
  // Until the terminal has bytes (or hangs up), a signal arrives or the
  // time is up.
  void waitReadable(std::chrono::milliseconds timeout) {
    pollfd p{session_.inputFd(), POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(timeout.count(), 0)));
  }

  // Holds the terminal lock.
  void readAvailable() {
    std::string bytes;
    for (;;) {
      const int c = ::wgetch(stdscr);
      if (c == ERR) break;
      if (c == KEY_RESIZE) {
        resized_ = true;  // curses took the new size; the display redraws all
      } else if (c >= 0 && c <= 0xFF) {
        bytes.push_back(static_cast<char>(c));
      }
    }
    if (!bytes.empty()) {
      decoder_.feed(bytes);
      lastByte_ = std::chrono::steady_clock::now();
      return;
    }
    // Nothing read: a hung-up terminal reads as nothing forever, so ask.
    pollfd p{session_.inputFd(), POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) hungUp_ = true;
  }

  Session& session_;
  std::mutex& lock_;
  bool& resized_;
  std::chrono::milliseconds escDelay_;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point lastByte_{};
  bool hungUp_ = false;
};

}  // namespace

// ===========================================================================
// Terminal

struct Terminal::Impl {
  explicit Impl(const TerminalOptions& options)
      : session(options), display(session, lock, resized), keys(session, lock, resized) {}
  Session session;
  std::mutex lock;       // every curses call, from the program's thread or the display's
  bool resized = false;  // set by the key source on KEY_RESIZE, cleared by a draw
  CursesDisplay display;
  CursesKeys keys;
};

Terminal::Terminal(TerminalOptions options) : impl_(std::make_unique<Impl>(options)) {}

Terminal::~Terminal() = default;

Display& Terminal::display() {
  return impl_->display;
}

KeySource& Terminal::keys() {
  return impl_->keys;
}

void installTerminalSignalHandlers() {
  stack_t stack{};
  stack.ss_sp = gAltStack;
  stack.ss_size = sizeof gAltStack;
  ::sigaltstack(&stack, nullptr);

  struct sigaction end {};
  end.sa_handler = onEndSignal;
  ::sigemptyset(&end.sa_mask);
  end.sa_flags = SA_RESTART;  // reads and writes elsewhere carry on
  for (int sig : {SIGHUP, SIGTERM, SIGINT}) ::sigaction(sig, &end, nullptr);

  struct sigaction crash {};
  crash.sa_handler = onCrashSignal;
  ::sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
  for (int sig : kCrashSignals) ::sigaction(sig, &crash, nullptr);
}

}  // namespace korvu
