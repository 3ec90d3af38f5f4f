/*
 * Shows nothing, but still clears the damage as show() must.
 */
#include "platform/display.h"

#include "platform/screen.h"

namespace korvu {

void NullDisplay::show(Screen& screen) {
  screen.clearDamage();
}

}  // namespace korvu
