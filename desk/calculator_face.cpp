/*
 * Paints the calculator's face, help panel and paper tape at fixed places on the text screen. One
 * table holds the geometry of the key caps; drawFace frames each cap from it and drawCap looks the
 * cap up there again, so a single cap can be repainted in place. Nothing is remembered between
 * calls: every routine sets its own colours and leaves the last one in force. Shadows go down
 * first, then boxes, then the text that overwrites them.
 */
#include "desk/calculator_face.h"

#include <string_view>

#include "desk/calculator.h"
#include "frame/box_drawing.h"
#include "platform/box_chars.h"

namespace korvu::calc {

namespace {

constexpr int kShadowFg = 8;

// The inside of a cap; its frame lies one cell further out on all four sides, so neighbouring caps
// need room for both frames.
struct Cap {
  char key;
  int row;  // the cap's first row
  int col;
  int rows;
  int width;
  // A screen row, not an offset: the "+" cap fills rows 12 to 15 and has its label on 13.
  int labelRow;
  // Must not be longer than width, or the unsigned subtraction in capText wraps round.
  std::string_view label;
};

// The keys as the face shows them: 3-character caps in five columns, the
// "+" and "=" keys two rows taller, the "0" key three caps wide.
constexpr std::array<Cap, 22> kCaps{{
    {'N', 9, 27, 1, 3, 9, "NUM"}, {'%', 9, 33, 1, 3, 9, "%"},   {kDivide, 9, 39, 1, 3, 9, "\xF6"},
    {'x', 9, 45, 1, 3, 9, "x"},   {'-', 9, 51, 1, 3, 9, "-"},   {'M', 12, 27, 1, 3, 12, "M"},
    {'7', 12, 33, 1, 3, 12, "7"}, {'8', 12, 39, 1, 3, 12, "8"}, {'9', 12, 45, 1, 3, 12, "9"},
    {'+', 12, 51, 4, 3, 13, "+"}, {'D', 15, 27, 1, 3, 15, "D"}, {'4', 15, 33, 1, 3, 15, "4"},
    {'5', 15, 39, 1, 3, 15, "5"}, {'6', 15, 45, 1, 3, 15, "6"}, {'P', 18, 27, 1, 3, 18, "P"},
    {'1', 18, 33, 1, 3, 18, "1"}, {'2', 18, 39, 1, 3, 18, "2"}, {'3', 18, 45, 1, 3, 18, "3"},
    {'=', 18, 51, 4, 3, 19, "="}, {'C', 21, 27, 1, 3, 21, "C"}, {'0', 21, 33, 1, 9, 21, "0"},
    {'.', 21, 45, 1, 3, 21, "."},
}};

// Printed from row 5 down, one line a row, so these end on row 20; a line has 19 columns before it
// runs over the panel's right border.
constexpr std::array<std::string_view, 16> kHelpLines{{
    "Num Lock - Num",
    "Memory   - M,m",
    "Decimals - D,d",
    "Print    - P,p",
    "Clear    - C,c",
    "Percent  - %",
    "Divide   - /",
    "Multiply - *",
    "Plus     - +",
    "Minus    - -",
    "Equal    - \x11\xC4\xD9",
    "Adv tape - \x18,\x11\xC4\xD9",
    "Delete   - Delete",
    "Backspace- \x11\xC4\xC4",
    "Exit     - Esc,F6",
    "Help     - F1,H,h",
}};

// A label centred in the cap's width.
std::string capText(const Cap& cap, int row) {
  std::string text(static_cast<std::size_t>(cap.width), ' ');
  if (row == cap.labelRow) {
    // An odd spare column goes to the right; "0" in nine columns starts at offset 4.
    const std::size_t at = (text.size() - cap.label.size()) / 2;
    text.replace(at, cap.label.size(), cap.label);
  }
  return text;
}

// A shadow of lower half blocks on the row above the box and right half
// blocks down the column after it.
void drawShadow(Screen& s, int row, int firstCol, int lastCol, int sideCol, int sideFirst,
                int sideLast) {
  s.color(kShadowFg, 0);
  s.printAt(row, firstCol,
            std::string(static_cast<std::size_t>(lastCol - firstCol + 1), box::kLowerHalfBlock));
  for (int r = sideFirst; r <= sideLast; ++r)
    s.printAt(r, sideCol, std::string(1, box::kRightHalfBlock));
}

}  // namespace

void drawFace(Screen& s) {
  drawShadow(s, 2, 24, 56, 57, 3, 22);
  s.color(0, 7);
  drawBox(s, 3, 24, 23, 56, BoxLine::Double);
  drawBox(s, 4, 30, 6, 50, BoxLine::Single, false);
  s.color(7, 0);
  // Blanks 19 columns, the operator and the 18 of the number, so the display's contents have to be
  // written after the face.
  s.printAt(kDisplayRow, kOperatorCol, std::string(kFieldLast - kOperatorCol + 1, ' '));
  for (const Cap& cap : kCaps) {
    // The display was blanked in white on black, so the first frame needs the colour set back.
    s.color(0, 7);
    // The "7" cap at row 12, column 33 gets a frame from row 11 to 13 and column 32 to 36.
    drawBox(s, cap.row - 1, cap.col - 1, cap.row + cap.rows, cap.col + cap.width, BoxLine::Single,
            false);
    drawCap(s, cap.key, CapLook::Normal, 0);
  }
}

// The colour counts only for the two looks that stand out. The match is exact, so 'm' draws
// nothing, and an unknown key leaves the current colour alone as well.
void drawCap(Screen& s, char key, CapLook look, int colour) {
  for (const Cap& cap : kCaps) {
    if (cap.key != key) continue;
    switch (look) {
      case CapLook::Normal:
        s.color(0, 7);
        break;
      case CapLook::Highlighted:
        s.color(colour, 0);
        break;
      case CapLook::Blinking:
        // Foregrounds from 16 up are the blinking forms of 0 to 15: colour 4 becomes 20.
        s.color(colour + 16, 0);
        break;
    }
    // The rows without a label are printed too, as blanks, so a tall cap changes its background as
    // a whole.
    for (int r = cap.row; r < cap.row + cap.rows; ++r) s.printAt(r, cap.col, capText(cap, r));
  }
}

void drawHelpPanel(Screen& s) {
  drawShadow(s, 2, 1, 21, 22, 3, 22);
  s.color(0, 7);
  drawBox(s, 3, 1, 23, 21, BoxLine::Single);
  // Written over the top border, so it must follow the box.
  s.printAt(3, 2, " Function - Key(s) ");
  int row = 5;
  for (std::string_view line : kHelpLines) s.printAt(row++, 2, std::string(line));
}

void drawTape(Screen& s, const std::array<std::string, 22>& tape) {
  bool first = true;
  // tape[0] is passed over: it would fall on row 2, which the shadow needs when tape[1] is in use
  // on row 3.
  for (int i = 2; i <= kTapeLines; ++i) {
    const std::string& line = tape[static_cast<std::size_t>(i - 1)];
    // Lines not yet used are empty; skipping them leaves the screen beneath visible.
    if (line.size() != kTapeWidth) continue;
    const int row = i + 1;
    if (first) {
      // The shadow row stops at column 79: column 80 is outside what the
      // monochrome save keeps.
      s.color(kShadowFg, 0);
      // Only for the first line drawn, since for a later one the row above holds the previous
      // line. The leading blank shifts the shadow one column right of the paper.
      s.printAt(row - 1, kTapeFirstCol, " " + std::string(kTapeWidth, box::kLowerHalfBlock));
      first = false;
    }
    s.color(0, 7);
    s.printAt(row, kTapeFirstCol, line);
    if (row != 23) {
      s.color(kShadowFg, 0);
      s.printAt(row, kTapeLastCol, std::string(1, box::kRightHalfBlock));
    }
  }
}

}  // namespace korvu::calc
