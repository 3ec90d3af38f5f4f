// Everything a program asks of DOS and the PC, in one place that main
// builds and tests replace piece by piece.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/chain.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/output_channel.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/sys_calls.h"

namespace korvu {

class Platform {
 public:
  Platform(KeySource& keys, Clock& clock, Sound& sound, Display& display, Chainer& chainer,
           DeviceTable devices = {}, std::filesystem::path dataDir = {},
           SysCalls& sys = realSysCalls());
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Screen screen;
  Clock& clock;
  Sound& sound;
  Display& display;
  Keyboard keyboard;
  Chainer& chainer;
  DeviceTable devices;
  // Where the data files are; empty means the current directory.
  std::filesystem::path dataDir;
  // The system calls every file, lock and device of the program goes
  // through (tests make the Nth of them fail).
  SysCalls& sys;

  // Draws what changed on the screen.
  void refresh() { display.show(screen); }
  // The data file `name` (dataPath() in dataDir).
  std::filesystem::path data(std::string_view name) const;
};

}  // namespace korvu
