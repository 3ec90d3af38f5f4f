#include "platform/keyboard.h"

#include "platform/clock.h"
#include "platform/keys.h"

namespace korvu {

namespace {
// How long one turn of a wait loop sleeps when no key is pending.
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
    clock_.sleepMs(kPollMs);
    double elapsed = clock_.secondsSinceMidnight() - start;
    if (elapsed < 0) elapsed += 86400.0;  // across midnight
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
