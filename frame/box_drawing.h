// Framed boxes on the screen, in the current colour.
#pragma once

#include "platform/screen.h"

namespace korvu {

enum class BoxLine { Single, Double };

// The frame with corners at (top, left) and (bottom, right); with `fill`
// the cells inside are blanked too, otherwise they are left as they are.
void drawBox(Screen& screen, int top, int left, int bottom, int right, BoxLine line,
             bool fill = true);

// A double-line frame (filled) with a title box set into its top line: the
// box's sides at columns titleCol - 1 and titleCol + titleWidth, the title
// row under the top line and the box's bottom on the row after it.
void drawTitledFrame(Screen& screen, int top, int left, int bottom, int right, int titleCol,
                     int titleWidth);

}  // namespace korvu
