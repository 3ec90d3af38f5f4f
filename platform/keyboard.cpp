#include "platform/keyboard.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/keys.h"

namespace korvu {

namespace {
// How long one turn of a wait loop sleeps when the source cannot wait.
constexpr int kPollMs = 10;
}  // namespace

std::optional<int> Keyboard::poll() {
  auto k = source_.poll();
  if (k) {
    if (*k == key::kIns) flags_ ^= lockflag::kInsert;
    shifted_ = source_.lastKeyShifted();
  }
  return k;
}

int Keyboard::wait(const std::function<void()>& idle) {
  for (;;) {
    if (auto k = waitFor(3600.0, idle)) return *k;
  }
}

std::optional<int> Keyboard::waitFor(double seconds, const std::function<void()>& idle) {
  const double start = clock_.secondsSinceMidnight();
  for (;;) {
    if (refresh_) refresh_();
    if (auto k = poll()) return k;
    if (source_.exhausted()) throw InputEnded("no more keys");
    if (idle) idle();
    // The idle function may have drawn (the clock); show it before sleeping.
    if (refresh_) refresh_();
    if (auto k = poll()) return k;
    double elapsed = clock_.secondsSinceMidnight() - start;
    if (elapsed < 0) elapsed += 86400.0;  // across midnight
    // Until a key, the clock's next second (the idle function draws the
    // clock) or the end of the wait, whichever comes first.
    const int toNextSecond = 1000 - clock_.now().millisecond;
    const auto left = static_cast<int>(std::ceil((seconds - elapsed) * 1000));
    const std::chrono::milliseconds turn(std::clamp(std::min(toNextSecond, left), 1, 1000));
    if (!source_.waitForInput(turn)) clock_.sleepMs(kPollMs);
    elapsed = clock_.secondsSinceMidnight() - start;
    if (elapsed < 0) elapsed += 86400.0;
    if (elapsed >= seconds) return std::nullopt;
  }
}

void Keyboard::flush() {
  while (auto k = source_.poll()) {
    if (*k == key::kIns) flags_ ^= lockflag::kInsert;
  }
}

std::uint8_t Keyboard::flags() const {
  std::uint8_t f = flags_ & lockflag::kInsert;
  if (shifted_) f |= lockflag::kLeftShift;
  if (auto locks = source_.lockState()) {
    f |= *locks & (lockflag::kCaps | lockflag::kNum | lockflag::kScroll);
  } else {
    f |= flags_ & (lockflag::kCaps | lockflag::kNum | lockflag::kScroll);
  }
  return f;
}

void Keyboard::setFlags(std::uint8_t f) {
  flags_ = f;
}

}  // namespace korvu
