// Full-screen redraws through the ncurses display into a pseudo-terminal.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/display.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace korvu {
namespace {

// An 80x25 pseudo-terminal whose master side a thread reads and throws
// away, so the display's writes never block.
class DrainedPty {
 public:
  DrainedPty() {
    winsize size{};
    size.ws_row = Screen::kRows;
    size.ws_col = Screen::kCols;
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
      throw std::runtime_error("openpty failed");
    }
    drain_ = std::thread([fd = master_] {
      char buf[1 << 16];
      while (::read(fd, buf, sizeof buf) > 0) {
      }
    });
  }
  // Closing the last slave descriptor ends the reader (read gives EIO).
  ~DrainedPty() {
    ::close(slave_);
    drain_.join();
    ::close(master_);
  }
  DrainedPty(const DrainedPty&) = delete;
  DrainedPty& operator=(const DrainedPty&) = delete;

  int slave() const { return slave_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::thread drain_;
};

// Every cell gets a new character (box drawing and accented letters
// included) and a new colour on every iteration.
void fillScreen(Screen& screen, int turn) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      const int i = r * Screen::kCols + c + turn;
      screen.setCell(
          0, r, c,
          Cell{static_cast<std::uint8_t>(0x20 + i % 0xE0), static_cast<std::uint8_t>(i % 0x80)});
    }
  }
}

void BM_FullScreenRedraw(benchmark::State& state) {
  ::setenv("TERM", "xterm-256color", 1);
  DrainedPty pty;
  Terminal terminal(TerminalOptions{state.range(0) != 0, pty.slave(), pty.slave()});
  Screen screen;
  int turn = 0;
  for (auto _ : state) {
    fillScreen(screen, ++turn);
    terminal.display().show(screen);
  }
  terminal.display().close();
  state.SetItemsProcessed(state.iterations() * Screen::kRows * Screen::kCols);
  state.SetLabel(state.range(0) != 0 ? "monochrome" : "16 colours");
}
BENCHMARK(BM_FullScreenRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvu

BENCHMARK_MAIN();
