// Framed boxes on the screen, in the current colour.
#pragma once

#include "platform/screen.h"

namespace korvu {

enum class BoxLine { Single, Double };

// The frame with corners at (top, left) and (bottom, right); with `fill`
// the cells inside are blanked too, otherwise they are left as they are.
void drawBox(Screen& screen, int top, int left, int bottom, int right, BoxLine line,
             bool fill = true);

}  // namespace korvu
