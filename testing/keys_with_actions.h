// Scripted keys with actions run between them, for tests in which another
// station works while the program waits for a key.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "testing/scripted_keys.h"

namespace korvu::testing {

// The scripted keys with actions run between them: an action registered
// for `keysLeft` runs the first time the program asks for a key while the
// script holds exactly that many steps, that is, while the program waits
// for the key that follows. It stands for another station at work.
class KeysWithActions : public KeySource {
 public:
  explicit KeysWithActions(ScriptedKeys& keys) : keys_(keys) {}
  void at(std::size_t keysLeft, std::function<void()> action) {
    actions_.push_back({keysLeft, std::move(action), false});
  }
  std::optional<int> poll() override {
    for (Action& a : actions_) {
      if (!a.done && keys_.remaining() == a.keysLeft) {
        a.done = true;
        a.run();
      }
    }
    return keys_.poll();
  }
  bool exhausted() const override { return keys_.exhausted(); }

 private:
  struct Action {
    std::size_t keysLeft;
    std::function<void()> run;
    bool done;
  };
  ScriptedKeys& keys_;
  std::vector<Action> actions_;
};

}  // namespace korvu::testing
