/*
 * Draws two kinds of ruled text box, black on a given background: a title, a list and two closing
 * lines, with rules between the three parts. Both entry points check the text array first, so a
 * short one throws before the screen is touched. They then paint from top to bottom through one
 * small painter and end with a tone unless quiet is set.
 */
#include "inventory/list_box.h"

#include <stdexcept>

#include "frame/message_file.h"
#include "platform/platform.h"

namespace korvu {

namespace {

// Single-line box characters (CP437).
constexpr char kTopLeft = '\xDA';
constexpr char kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4';
constexpr char kVertical = '\xB3';
constexpr char kTeeLeft = '\xC3';
constexpr char kTeeRight = '\xB4';

constexpr int kBoxTone = 2000;

class BoxPainter {
 public:
  BoxPainter(Screen& screen, int left, int width) : s_(screen), left_(left), width_(width) {}

  void rule(int row, char first, char last) {
    s_.locate(row, left_);
    // The std::string in the middle makes both plus signs concatenate; width_ counts the inside
    // only, so the drawn row is two columns wider.
    s_.print(first + std::string(static_cast<std::size_t>(width_), kHorizontal) + last);
  }
  void line(int row, const std::string& text) {
    s_.locate(row, left_);
    s_.print(kVertical + fitField(text, static_cast<std::size_t>(width_)) + kVertical);
  }

 private:
  Screen& s_;
  int left_;
  int width_;
};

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
  box.rule(top, kTopLeft, kTopRight);
  box.line(top + 1, lines[1]);
  box.rule(top + 2, kTeeLeft, kTeeRight);
  // With count 5, entries 2 to 4 go to rows top+3 to top+5 and the next rule to top+6.
  for (int i = 2; i <= count - 1; ++i) box.line(top + 1 + i, lines[i]);
  box.rule(top + count + 1, kTeeLeft, kTeeRight);
  box.line(top + count + 2, lines[count + 1]);
  box.line(top + count + 3, lines[count + 2]);
  box.rule(top + count + 4, kBottomLeft, kBottomRight);
  if (!quiet) platform.sound.tone(kBoxTone, 1);
}

void FRAMEBOX(Platform& platform, int background, int top, int left, int width, int count,
              std::span<const std::string> lines, bool quiet) {
  requireLines(lines, count, "FRAMEBOX");
  Screen& s = platform.screen;
  s.color(0, background);
  BoxPainter box(s, left, width);
  box.rule(top, kTopLeft, kTopRight);
  box.line(top + 1, lines[1]);
  box.rule(top + 2, kTeeLeft, kTeeRight);
  // Here count includes the two closing lines: with 6, entries 2 to 4 form the list, the rule is
  // at top+6, and entries 5 and 6 follow it.
  for (int i = 2; i <= count - 2; ++i) box.line(top + 1 + i, lines[i]);
  box.rule(top + count, kTeeLeft, kTeeRight);
  box.line(top + count + 1, lines[count - 1]);
  box.line(top + count + 2, lines[count]);
  box.rule(top + count + 3, kBottomLeft, kBottomRight);
  if (!quiet) platform.sound.tone(kBoxTone, 1);
}

}  // namespace korvu
