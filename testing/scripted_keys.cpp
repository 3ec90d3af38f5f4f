/*
 * Plays a queue of steps to a program under test: the builder calls append at the back, and poll()
 * takes from the front, handing out at most one key per call. Pauses are measured on the fake
 * clock, so they end only once that clock has moved far enough.
 */
#include "testing/scripted_keys.h"

namespace korvu::testing {

namespace {
double clockSeconds(const FakeClock& c) {
  const DateTime t = c.now();
  // Days since an epoch plus the time of day, so pauses span midnight.
  long days = t.year * 372L + t.month * 31L + t.day;
  return days * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}
}  // namespace

ScriptedKeys& ScriptedKeys::key(int code) {
  script_.emplace_back(code);
  return *this;
}

ScriptedKeys& ScriptedKeys::keys(std::initializer_list<int> codes) {
  for (int c : codes) script_.emplace_back(c);
  return *this;
}

ScriptedKeys& ScriptedKeys::type(std::string_view text) {
  for (unsigned char c : text) script_.emplace_back(static_cast<int>(c));
  return *this;
}

ScriptedKeys& ScriptedKeys::shifted(int code) {
  script_.emplace_back(Shifted{code});
  return *this;
}

ScriptedKeys& ScriptedKeys::pause(double seconds) {
  script_.emplace_back(Pause{seconds});
  return *this;
}

std::optional<int> ScriptedKeys::poll() {
  while (!script_.empty()) {
    if (auto* p = std::get_if<Pause>(&script_.front())) {
      const double now = clockSeconds(clock_);
      // A negative pauseEnd_ means no pause is running. The end is set when poll() first reaches
      // the pause, not when it is scripted: pause(2) reached at second 100 holds back the keys
      // after it until 102.
      if (pauseEnd_ < 0) pauseEnd_ = now + p->seconds;
      if (now < pauseEnd_) return std::nullopt;
      pauseEnd_ = -1;
      script_.pop_front();
      continue;
    }
    lastShifted_ = std::holds_alternative<Shifted>(script_.front());
    const int k =
        lastShifted_ ? std::get<Shifted>(script_.front()).code : std::get<int>(script_.front());
    script_.pop_front();
    return k;
  }
  return std::nullopt;
}

bool ScriptedKeys::exhausted() const {
  // Each call on an empty script runs the hook again, so asking has a side effect.
  if (script_.empty() && whenUsedUp) whenUsedUp();
  return script_.empty();
}

}  // namespace korvu::testing
