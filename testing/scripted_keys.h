// A key script for tests: keys, pauses (the fake clock runs on while no
// key is pending) and texts typed as their characters. When the script is
// used up the wait loop throws InputEnded instead of hanging the test.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "platform/clock.h"
#include "platform/keyboard.h"

namespace korvu::testing {

struct Pause {
  double seconds;
};
// A key pressed with Shift held.
struct Shifted {
  int code;
};

class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(FakeClock& clock) : clock_(clock) {}

  ScriptedKeys& key(int code);
  ScriptedKeys& keys(std::initializer_list<int> codes);
  // Each byte of `text` as its character code.
  ScriptedKeys& type(std::string_view text);
  // No key for `seconds` of the fake clock.
  ScriptedKeys& pause(double seconds);
  // `code` with Shift held (Shift+Home).
  ScriptedKeys& shifted(int code);

  std::optional<int> poll() override;
  bool exhausted() const override;
  bool lastKeyShifted() const override { return lastShifted_; }
  std::size_t remaining() const { return script_.size(); }
  // Called each time a wait finds the script used up, just before it throws
  // InputEnded: a test keeps what the screen showed then, before leaving
  // panels put back what they covered.
  std::function<void()> whenUsedUp;

 private:
  using Step = std::variant<int, Pause, Shifted>;
  FakeClock& clock_;
  std::deque<Step> script_;
  double pauseEnd_ = -1;
  bool lastShifted_ = false;
};

}  // namespace korvu::testing
