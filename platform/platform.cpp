/*
 * Wires the borrowed devices together: the keyboard can have the screen redrawn, and the display
 * follows the screen for as long as the Platform lives.
 */
#include "platform/platform.h"

#include "platform/data_path.h"

namespace korvu {

Platform::Platform(KeySource& keys, Clock& clock_, Sound& sound_, Display& display_,
                   Chainer& chainer_, DeviceTable devices_, std::filesystem::path dataDir_,
                   SysCalls& sys_)
    : clock(clock_),
      sound(sound_),
      display(display_),
      keyboard(keys, clock_),
      chainer(chainer_),
      devices(std::move(devices_)),
      dataDir(std::move(dataDir_)),
      sys(sys_) {
  keyboard.setRefresh([this] { refresh(); });
  display.follow(&screen);
}

Platform::~Platform() {
  // The display is only borrowed and may live on, so it must let go of the screen member.
  display.follow(nullptr);
}

std::filesystem::path Platform::data(std::string_view name) const {
  return dataPath(name, dataDir);
}

}  // namespace korvu
