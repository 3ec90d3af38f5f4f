/*
 * Draws the box downwards with one running row, so the order of the print calls is the layout, and
 * a line added or dropped moves all that follow it.
 */
#include "account-select/menu_list.h"

#include "platform/box_chars.h"
#include "platform/fixed_text.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace korvu {

namespace {

constexpr std::size_t kInside = kMenuListWidth - 2;

std::string rule(char leftEnd, char rightEnd) {
  return leftEnd + std::string(kInside, box::kHorizontal) + rightEnd;
}

std::string textRow(const std::string& text) {
  return box::kVertical + fitField(text, kInside) + box::kVertical;
}

}  // namespace

void MENULIST(Screen& screen, Sound& sound, int colour, int top, int left, int n,
              std::span<const std::string> texts, bool quiet) {
  if (!quiet) sound.tone(2000, 1);
  // A number outside the span gives an empty text, which textRow fills to 32 blanks, so a short
  // list of texts still draws a full box.
  auto text = [&](int i) {
    return i >= 1 && static_cast<std::size_t>(i) <= texts.size()
               ? texts[static_cast<std::size_t>(i - 1)]
               : std::string();
  };
  screen.color(0, colour);
  int row = top;
  screen.printAt(row++, left, rule(box::kTopLeft, box::kTopRight));
  screen.printAt(row++, left, textRow(text(1)));
  screen.printAt(row++, left, rule(box::kLeftTee, box::kRightTee));
  // With top 5 and n 14 this fills rows 8 to 19, and the bottom border lands on row 23.
  for (int i = 2; i <= n - 1; ++i) screen.printAt(row++, left, textRow(text(i)));
  screen.printAt(row++, left, rule(box::kLeftTee, box::kRightTee));
  screen.printAt(row++, left, textRow(text(n + 1)));
  screen.printAt(row++, left, textRow(text(n + 2)));
  screen.printAt(row, left, rule(box::kBottomLeft, box::kBottomRight));
}

}  // namespace korvu
