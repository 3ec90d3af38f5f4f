// The plain screens of the stand-in programs: a banner, a framed title and
// a message line.
#pragma once

#include <string>
#include <string_view>

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

// Clears the screen and draws the banner (row 1), the title box (rows 2
// to 4) with `title`, and the program name at the right.
void drawStandInScreen(Platform& p, const Context& c, std::string_view title,
                       std::string_view program);
// Row 25: `text` in bright white on black, padded to 79 columns.
void showStandInMessage(Platform& p, std::string_view text);
// Waits for any key (the clock does not run on these screens).
int waitAnyKey(Platform& p);

}  // namespace korvu
