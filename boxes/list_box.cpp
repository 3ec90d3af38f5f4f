/*
 * Draws two framed boxes, row by row, from a caller's text array. Each entry point checks the
 * array's length first, so a short array throws before the colour is changed or a cell is drawn.
 * It then sets the colour once and lets a BoxPainter print every divider and text row at the same
 * left column. The tone comes last, when the box is complete.
 */
#include "boxes/list_box.h"

#include <stdexcept>

#include "frame/message_file.h"
#include "platform/box_chars.h"
#include "platform/platform.h"

namespace korvu {

namespace {

constexpr int kBoxTone = 2000;

// `width_` counts the inside only; each row also prints two side characters, so a width of 32
// covers 34 columns.
class BoxPainter {
 public:
  BoxPainter(Screen& screen, int left, int width) : s_(screen), left_(left), width_(width) {}

  void rule(int row, char first, char last) {
    s_.locate(row, left_);
    s_.print(first + std::string(static_cast<std::size_t>(width_), box::kHorizontal) + last);
  }
  void line(int row, const std::string& text) {
    s_.locate(row, left_);
    s_.print(box::kVertical + fitField(text, static_cast<std::size_t>(width_)) + box::kVertical);
  }

 private:
  Screen& s_;
  int left_;
  int width_;
};

// `last` is the highest index the caller will read. Element 0 counts towards the size, so last = 6
// needs an array of at least seven elements.
void requireLines(std::span<const std::string> lines, int last, const char* who) {
  if (last < 1 || static_cast<int>(lines.size()) <= last) {
    throw std::out_of_range(std::string(who) + ": the text array is too short");
  }
}

}  // namespace

void LISTBOX(Platform& platform, int background, int top, int left, int count,
             std::span<const std::string> lines, bool quiet) {
  requireLines(lines, count + 2, "LISTBOX");
  Screen& s = platform.screen;
  s.color(0, background);
  BoxPainter box(s, left, kListBoxWidth);
  box.rule(top, box::kTopLeft, box::kTopRight);
  box.line(top + 1, lines[1]);
  box.rule(top + 2, box::kLeftTee, box::kRightTee);
  // Stops one short of `count`: with top 2 and count 4, elements 2 and 3 land on rows 5 and 6 and
  // the divider on row 7.
  for (int i = 2; i <= count - 1; ++i) box.line(top + 1 + i, lines[i]);
  box.rule(top + count + 1, box::kLeftTee, box::kRightTee);
  box.line(top + count + 2, lines[count + 1]);
  box.line(top + count + 3, lines[count + 2]);
  box.rule(top + count + 4, box::kBottomLeft, box::kBottomRight);
  if (!quiet) platform.sound.tone(kBoxTone, 1);
}

void FRAMEBOX(Platform& platform, int background, int top, int left, int width, int count,
              std::span<const std::string> lines, bool quiet) {
  requireLines(lines, count, "FRAMEBOX");
  Screen& s = platform.screen;
  s.color(0, background);
  BoxPainter box(s, left, width);
  box.rule(top, box::kTopLeft, box::kTopRight);
  box.line(top + 1, lines[1]);
  box.rule(top + 2, box::kLeftTee, box::kRightTee);
  // The last two of the `count` elements are kept for the closing rows: with top 1 and count 5,
  // elements 2 and 3 fill rows 4 and 5, and elements 4 and 5 go to rows 7 and 8.
  for (int i = 2; i <= count - 2; ++i) box.line(top + 1 + i, lines[i]);
  box.rule(top + count, box::kLeftTee, box::kRightTee);
  box.line(top + count + 1, lines[count - 1]);
  box.line(top + count + 2, lines[count]);
  box.rule(top + count + 3, box::kBottomLeft, box::kBottomRight);
  if (!quiet) platform.sound.tone(kBoxTone, 1);
}

}  // namespace korvu
