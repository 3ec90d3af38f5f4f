// The calculator's screen, laid out in one place: the face with its
// display and key caps (columns 24 to 56, rows 3 to 23, shadow on row 2
// and column 57), the paper tape (columns 59 to 78, shadow to column 79)
// and the key help panel (columns 1 to 22, rows 2 to 23).
#pragma once

#include <array>
#include <string>

#include "platform/screen.h"

namespace korvu::calc {

// The display: the pending operator, then the 18-character number field.
inline constexpr int kDisplayRow = 5;
inline constexpr int kOperatorCol = 31;
inline constexpr int kFieldFirst = 32;
inline constexpr int kFieldLast = 49;

// The areas the tape and the help panel cover (rows 1 to 25).
inline constexpr int kTapeFirstCol = 59;
inline constexpr int kTapeLastCol = 79;
inline constexpr int kHelpFirstCol = 1;
inline constexpr int kHelpLastCol = 22;

// How a cap is shown.
enum class CapLook { Normal, Highlighted, Blinking };

// The face, its shadow, the display box and every cap in its normal look.
void drawFace(Screen& screen);
// The cap of `key` ('N' the Num Lock cap, '+', '-', 'x', the division sign,
// '=', '%', 'M', 'D', 'P', 'C', '0' to '9', '.'); nothing for other keys.
void drawCap(Screen& screen, char key, CapLook look, int colour);
// The help panel and its shadow.
void drawHelpPanel(Screen& screen);
// The tape lines 2 to 22 (tape[1] to tape[21]) that are exactly 20
// characters long, each at row i + 1, with the shadow above the first one
// drawn and to the right of each but the last row's.
void drawTape(Screen& screen, const std::array<std::string, 22>& tape);

}  // namespace korvu::calc
