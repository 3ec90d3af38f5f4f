/*
 * Draws the editor's screen and keeps no state of its own. paintChartScreen clears everything and
 * draws the fixed parts, so it must run before the functions that refresh the ranges, a page, the
 * prompt or the message. The account lines are not part of it; drawPage adds them from the lines
 * it is given. Colours stay set on the Screen between calls, so each drawing step chooses its own
 * before it prints.
 */
#include "chart/chart_screen.h"

#include <algorithm>

#include "chart/chart_pages.h"
#include "frame/box_drawing.h"
#include "platform/box_chars.h"

namespace korvu::chart {

namespace L = layout;

namespace {

constexpr int kBlink = 16;  // added to a foreground colour

constexpr const char* kTitles =
    "Acct./Range   Account Heading Names      GL #    G / L  Account Names";

// The rules of row 7: under the range titles and under the line titles.
struct Rule {
  int first;
  int last;
};
// Both columns are included: 5 to 39 makes a rule of 39 - 5 + 1 = 35 characters.
constexpr Rule kRules[] = {{5, 39}, {46, 73}};

const std::string kHelp1 = std::string("Press Tab or Shift+Tab to select       Cursor ") +
                           "\x18\x19" + " / PgUp/PgDn to highlight";
const std::string kHelp2 = std::string("an account range to create/edit.       account. Press ") +
                           "\x11\xC4\xD9" + " to create/edit.";

void at(Screen& s, int row, int col, std::string_view text) {
  s.locate(row, col);
  // Never past column 80: nothing wraps or scrolls.
  const auto room = static_cast<std::size_t>(std::max(0, Screen::kCols - col + 1));
  s.print(text.substr(0, room));
}

// Prints at the cursor, so the caller has to place it first. The steady colour is set again
// afterwards, or the text that follows would blink too.
void pointer(Screen& s) {
  s.color(15 + kBlink, 0);
  s.print(std::string(1, box::kPointer));
  s.color(15, 0);
}

}  // namespace

void paintChartScreen(Screen& s, const Context& c, const HeaderDate& date) {
  const int colour = c.screenColor();
  s.color(7, 0);
  s.cls();
  paintHeader(s, c, date, L::kModuleText);
  s.color(0, 7);
  at(s, header::kRow, header::kTitleCol, L::kTitle);

  s.color(7, 0);
  drawBox(s, L::kFrameTop, L::kFrameLeft, L::kFrameBottom, L::kFrameRight, BoxLine::Double);
  drawBox(s, L::kLinesTop, L::kLinesLeft, L::kLinesBottom, L::kLinesRight, BoxLine::Single);
  s.color(colour, 0);
  at(s, L::kTitlesRow, L::kRangeTextCol, kTitles);
  for (const Rule& r : kRules) {
    at(s, L::kRulesRow, r.first, std::string(r.last - r.first + 1, box::kHorizontal));
  }
  for (int range = 1; range <= kRanges; ++range) {
    at(s, L::kRangeRow + range - 1, L::kRangeHeadingCol, rangeHeadingText(range));
  }
  drawRanges(s, c, 1);

  s.color(7, 0);
  at(s, L::kHelpRow, L::kHelpCol, kHelp1);
  at(s, L::kHelpRow + 1, L::kHelpCol, kHelp2);
  s.color(15, 0);
  at(s, L::kMessageRow, 1, std::string(80, ' '));
}

// Draws all twelve ranges each time, so the range that was current before loses its highlight
// without being remembered.
void drawRanges(Screen& s, const Context& c, int current) {
  const int colour = c.screenColor();
  for (int range = 1; range <= kRanges; ++range) {
    if (range == current) {
      s.color(0, colour);
    } else {
      s.color(colour, 0);
    }
    at(s, L::kRangeRow + range - 1, L::kRangeTextCol, rangeText(range));
  }
}

void drawPage(Screen& s, const Context& c, const std::vector<PageLine>& lines, int currentRow) {
  const int colour = c.screenColor();
  // Stops at ten lines to stay inside the frame. With fewer lines the rows below keep what they
  // showed.
  for (std::size_t i = 0; i < lines.size() && i < kPageLines; ++i) {
    const int row = kFirstLineRow + static_cast<int>(i);
    s.color(7, 0);
    at(s, row, L::kAccountCol - 1, " ");
    // Only the account digits are highlighted; the colour goes back to 7 on black before the gap
    // and the name.
    if (row == currentRow) s.color(0, colour);
    at(s, row, L::kAccountCol, lines[i].account);
    s.color(7, 0);
    at(s, row, L::kAccountCol + 4, "    ");
    drawName(s, row, lines[i].name);
  }
}

void drawName(Screen& s, int row, std::string_view name) {
  s.color(7, 0);
  std::string twenty(name.substr(0, 20));
  // Filling up to 20 characters lets a short name wipe out the rest of a longer one.
  twenty.resize(20, ' ');
  at(s, row, L::kNameCol, twenty);
}

void drawPrompt(Screen& s, std::string_view prompt) {
  s.color(15, 0);
  at(s, L::kPromptRow, 1, std::string(80, ' '));
  at(s, L::kPromptRow, L::kPromptCol, prompt);
  pointer(s);
}

void drawNamePrompt(Screen& s, std::string_view prompt, std::string_view inside) {
  s.color(15, 0);
  at(s, L::kPromptRow, 1, std::string(80, ' '));
  at(s, L::kPromptRow, L::kPromptCol, prompt);
  // The pointer has a fixed column instead of following the prompt's end, so the bracket and the
  // typed characters keep their columns whatever the prompt's length.
  s.locate(L::kPromptRow, L::kPointerCol);
  pointer(s);
  s.print("[" + std::string(inside) + "]");
}

void drawTyped(Screen& s, int col, char ch) {
  s.color(15, 0);
  at(s, L::kPromptRow, col, std::string(1, ch));
}

// Clears only the message columns, both ends included, and leaves the rest of the row standing.
void blankMessageArea(Screen& s) {
  s.color(7, 0);
  at(s, L::kMessageRow, L::kMessageCol, std::string(L::kMessageLastCol - L::kMessageCol + 1, ' '));
}

// Nothing is cleared here: a shorter text leaves the end of a longer one visible unless
// blankMessageArea ran before.
void drawPlainMessage(Screen& s, std::string_view text) {
  s.color(15, 0);
  at(s, L::kMessageRow, L::kMessageCol, text);
}

}  // namespace korvu::chart
