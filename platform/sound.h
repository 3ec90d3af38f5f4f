// Tones: SOUND frequency, duration in clock ticks (1/18.2 s), and BEEP.
#pragma once

#include <vector>

namespace korvu {

struct Tone {
  int hz;
  double ticks;
  bool operator==(const Tone&) const = default;
};

class Sound {
 public:
  virtual ~Sound() = default;
  virtual void tone(int hz, double ticks) = 0;
  // BEEP: 800 Hz for a quarter second.
  void beep() { tone(800, 4.55); }
};

class SilentSound : public Sound {
 public:
  void tone(int, double) override {}
};

// Rings the terminal bell (BEL on the terminal) for each tone; it does not
// wait out the duration.
class BellSound : public Sound {
 public:
  // The bell goes to descriptor `fd` (standard output by default).
  explicit BellSound(int fd = 1) : fd_(fd) {}
  void tone(int hz, double ticks) override;

 private:
  int fd_;
};

class RecordingSound : public Sound {
 public:
  void tone(int hz, double ticks) override { tones.push_back({hz, ticks}); }
  std::vector<Tone> tones;
};

}  // namespace korvu
