// Polled key input with the PC's lock flags.
//
// A KeySource delivers decoded key codes (keys.h) without blocking. The
// terminal source decodes escape sequences; the scripted source feeds
// tests. Keyboard keeps the lock flags byte (Insert toggles on the Ins
// key) and offers the wait loop every program uses: while no key is
// pending it calls an idle function (the clock, the key-state line) once
// per turn, and a turn waits on the source until a key comes or the
// clock's next second begins, so an idle program draws once a second.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

namespace korvu {

class Clock;

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key if one is pending.
  virtual std::optional<int> poll() = 0;
  // Blocks until a key may be pending or `timeout` passed; false when the
  // source cannot wait (the wait loop then sleeps on the clock a moment).
  virtual bool waitForInput(std::chrono::milliseconds /*timeout*/) { return false; }
  // True when no key will ever come (a test script has run out, the
  // terminal hung up); the wait loop then ends instead of hanging.
  virtual bool exhausted() const { return false; }
  // Lock flags the source can read from the console (Caps 40h, Num 20h,
  // Scroll 10h), or nullopt when it cannot.
  virtual std::optional<std::uint8_t> lockState() const { return std::nullopt; }
  // True when the key `poll` gave last came with Shift held.
  virtual bool lastKeyShifted() const { return false; }
};

// Thrown by the wait loop when the source is exhausted: a test script ran
// out of keys, or the terminal went away. main ends the program in order.
class InputEnded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lock flag bits of the BIOS keyboard flags byte.
namespace lockflag {
inline constexpr std::uint8_t kInsert = 0x80;
inline constexpr std::uint8_t kCaps = 0x40;
inline constexpr std::uint8_t kNum = 0x20;
inline constexpr std::uint8_t kScroll = 0x10;
// A terminal reports Shift only with a key, so the flags show it held for
// the key just read.
inline constexpr std::uint8_t kLeftShift = 0x02;
}  // namespace lockflag

class Keyboard {
 public:
  Keyboard(KeySource& source, Clock& clock) : source_(source), clock_(clock) {}

  // INKEY$: the next key or nothing. The Ins key toggles the Insert flag.
  std::optional<int> poll();
  // Waits for a key, calling idle while none is pending.
  int wait(const std::function<void()>& idle = {});
  // Waits at most `seconds`; nothing when the time passed without a key.
  std::optional<int> waitFor(double seconds, const std::function<void()>& idle = {});
  // Discards pending keys.
  void flush();

  // The BIOS flags byte's lock bits (Insert, Caps, Num, Scroll), and the
  // left Shift bit while the key read last was a shifted one.
  std::uint8_t flags() const;
  void setFlags(std::uint8_t f);
  bool insertOn() const { return (flags() & lockflag::kInsert) != 0; }

  // Called once per turn of every wait loop before idle (the console hooks
  // the display refresh here).
  void setRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }

 private:
  KeySource& source_;
  Clock& clock_;
  std::uint8_t flags_ = 0;
  bool shifted_ = false;  // the last key came with Shift
  std::function<void()> refresh_;
};

// A key source with nothing in it (a program run with no input).
class NoKeys : public KeySource {
 public:
  std::optional<int> poll() override { return std::nullopt; }
  bool exhausted() const override { return true; }
};

}  // namespace korvu
