#include "platform/sound.h"

#include <unistd.h>

namespace korvu {

void BellSound::tone(int, double) {
  if (fd_ < 0) return;
  const char bel = '\a';
  // A lost bell is not worth an error.
  [[maybe_unused]] ssize_t n = ::write(fd_, &bel, 1);
}

}  // namespace korvu
