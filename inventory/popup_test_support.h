// A run of the item editor's pop-up windows in a test: a fresh data
// directory, a fixed clock, recorded tones, a frame of the inventory item
// editor with the network flag on (so every lock is taken), and a key
// script that can also act between two keys, as another station would.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/program_traits.h"
#include "platform/display.h"
#include "platform/record_file.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// Keys, and actions run when the window asks for its next key.
class HookedKeys : public KeySource {
 public:
  HookedKeys& key(int code) {
    script_.emplace_back(code);
    return *this;
  }
  HookedKeys& keys(std::initializer_list<int> codes) {
    for (int c : codes) key(c);
    return *this;
  }
  HookedKeys& type(std::string_view text) {
    for (char ch : text) key(static_cast<unsigned char>(ch));
    return *this;
  }
  HookedKeys& then(std::function<void()> action) {
    script_.emplace_back(std::move(action));
    return *this;
  }

  // An action runs in a turn of its own: the window sees no key then, and
  // waits on (running its idle work) until the next poll.
  std::optional<int> poll() override {
    if (script_.empty()) return std::nullopt;
    if (auto* action = std::get_if<std::function<void()>>(&script_.front())) {
      const std::function<void()> run = std::move(*action);
      script_.pop_front();
      run();
      return std::nullopt;
    }
    const int k = std::get<int>(script_.front());
    script_.pop_front();
    return k;
  }
  bool exhausted() const override { return script_.empty(); }

 private:
  std::deque<std::variant<int, std::function<void()>>> script_;
};

struct PopupRun {
  explicit PopupRun(bool network = true)
      : platform(keys, clock, sound, display, chainer, DeviceTable{}, dir.path()),
        context(contextFrom(1)) {
    context.netflag = network ? 1 : 0;
    frame = std::make_unique<Frame>(platform, context, programTraits(46));
  }

  DataDir dir;
  FakeClock clock{DateTime{1991, 1, 15, 14, 3, 0, 0}};
  HookedKeys keys;
  RecordingSound sound;
  NullDisplay display;
  RecordingChainer chainer;
  Platform platform;
  Context context;
  std::unique_ptr<Frame> frame;

  Screen& screen() { return platform.screen; }
  // Row r of page 0 as 80 characters.
  std::string row(int r) const { return platform.screen.span(r, 1, Screen::kCols); }
  // Columns first..last of row r.
  std::string at(int r, int first, int last) const { return platform.screen.span(r, first, last); }
  bool heard(const Tone& t) const {
    for (const Tone& x : sound.tones) {
      if (x == t) return true;
    }
    return false;
  }
  std::filesystem::path file(std::string_view name) const { return dir.path() / name; }
};

// Reads and writes records of a data file as another station would: its
// own channel, no lock.
inline Bytes readRecord(const std::filesystem::path& path, std::size_t length, long n) {
  RecordFile f(path, length, OpenMode::Random);
  return f.read(n);
}
inline void writeRecord(const std::filesystem::path& path, std::size_t length, long n,
                        const std::vector<std::uint8_t>& bytes) {
  RecordFile f(path, length, OpenMode::Random);
  f.write(n, bytes);
}
inline long recordCount(const std::filesystem::path& path, std::size_t length) {
  RecordFile f(path, length, OpenMode::Random);
  return f.count();
}

}  // namespace korvu::testing
