#include "labels/label_format.h"

#include <cstdint>
#include <string>
#include <vector>

#include "frame/screen_rect.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "platform/platform.h"

namespace korvu {

namespace {

constexpr int kDefaultTop = 8;
constexpr int kDefaultLeft = 12;
constexpr int kHeight = 14;   // rows R to R + 13
constexpr int kWidth = 45;    // columns C to C + 44
constexpr int kDivider = 21;  // the tee, cross and verticals: column C + 21
constexpr int kDigit = 20;    // the print line's digit: column C + 20
constexpr int kSavePage = 2;
constexpr std::size_t kMonoBuffer = 2001;

constexpr int kBoxColour = 0;  // black on white
constexpr int kBoxBack = 7;
constexpr int kMarkColour = 15;  // bright white on black

constexpr int kTone = 2000;
constexpr int kRefusedTone = 500;

// The right half of rows R + 3 to R + 10: what each choice prints.
constexpr const char* kChoiceTexts[] = {
    "1. Account / Name", "2. Street address", "3. City,state,zip", "4. Telephone num.",
    "5. Other comments", "6. Other comments", "7. Account number", "8. **Blank line**",
};

// What the box covers, put back when it goes: on a monochrome display the
// rectangle cell by cell, otherwise display page 0 by way of page 2.
class CoveredArea {
 public:
  CoveredArea(Screen& screen, bool monochrome, int top, int left)
      : screen_(screen), monochrome_(monochrome), top_(top), left_(left) {
    if (monochrome_) {
      cells_.resize(kMonoBuffer);
      SCRNRECT(screen_, top_, left_, bottom(), right(), 1, cells_);
    } else {
      screen_.copyPage(0, kSavePage);
    }
  }
  ~CoveredArea() {
    if (monochrome_) {
      SCRNRECT(screen_, top_, left_, bottom(), right(), 0, cells_);
    } else {
      screen_.copyPage(kSavePage, 0);
    }
  }
  CoveredArea(const CoveredArea&) = delete;
  CoveredArea& operator=(const CoveredArea&) = delete;

 private:
  int bottom() const { return top_ + kHeight - 1; }
  int right() const { return left_ + kWidth - 1; }
  Screen& screen_;
  bool monochrome_;
  int top_;
  int left_;
  std::vector<std::uint16_t> cells_;
};

std::string repeat(char c, int n) {
  return std::string(static_cast<std::size_t>(n), c);
}

// A row of texts: the left text from column C + 2, the divider at C + 21,
// the right text from C + 23, the box's sides at C and C + 44.
std::string textRow(const std::string& leftText, const std::string& rightText) {
  std::string row(1, box::kVertical);
  row += ' ' + leftText;
  row.resize(kDivider, ' ');
  row += box::kVertical;
  row += ' ' + rightText;
  row.resize(kWidth - 1, ' ');
  return row + box::kVertical;
}

// A row of lines: the box's sides `first` and `last`, `middle` at the
// divider.
std::string lineRow(char first, char middle, char last) {
  std::string row(1, first);
  row += repeat(box::kHorizontal, kDivider - 1);
  row += middle;
  row += repeat(box::kHorizontal, kWidth - kDivider - 2);
  return row + last;
}

void drawBox(Screen& s, int top, int left, const LabelLines& shown) {
  using namespace box;
  constexpr char kDownTee = '\xC2';
  constexpr char kCross = '\xC5';
  constexpr char kUpTee = '\xC1';
  s.color(kBoxColour, kBoxBack);
  s.printAt(top, left, lineRow(kTopLeft, kDownTee, kTopRight));
  s.printAt(top + 1, left, textRow("Design Label Format", "No.-Printed Output"));
  s.printAt(top + 2, left, lineRow(kLeftTee, kCross, kRightTee));
  for (int n = 1; n <= kLabelLines; ++n) {
    const std::string t = "On line " + std::to_string(n) + " print # " +
                          std::to_string(shown[static_cast<std::size_t>(n - 1)]);
    s.printAt(top + 2 + n, left, textRow(t, kChoiceTexts[n - 1]));
  }
  s.printAt(top + 9, left, textRow(repeat(kHorizontal, 19), kChoiceTexts[6]));
  s.printAt(top + 10, left, textRow("Type a number (1-8)", kChoiceTexts[7]));
  s.printAt(top + 11, left, lineRow(kLeftTee, kUpTee, kRightTee));
  std::string keys = std::string(1, kVertical) + " Esc=Exit   \x11\xC4\xD9=Accept";
  const std::string page = "Page 1 of 1 ";
  keys.resize(static_cast<std::size_t>(kWidth - 1) - page.size(), ' ');
  s.printAt(top + 12, left, keys + page + kVertical);
  s.printAt(top + 13, left, kBottomLeft + repeat(kHorizontal, kWidth - 2) + kBottomRight);
}

// The digit of print line n and the cells either side of it, marked as the
// current line or not; the digit stays as the screen shows it.
void markLine(Screen& s, int top, int left, int n, bool current) {
  const int row = top + 2 + n;
  const std::string cells = s.span(row, left + kDigit - 1, left + kDigit + 1);
  if (current) {
    s.color(kMarkColour, 0);
  } else {
    s.color(kBoxColour, kBoxBack);
  }
  s.printAt(row, left + kDigit - 1, cells);
}

}  // namespace

bool LABELFMT(Platform& platform, bool monochrome, LabelLines& choices, int top, int left) {
  if (top == 0) top = kDefaultTop;
  if (left == 0) left = kDefaultLeft;
  Screen& s = platform.screen;
  const CoveredArea covered(s, monochrome, top, left);
  drawBox(s, top, left, kDefaultLabelLines);
  platform.sound.tone(kTone, 1);

  int current = 1;
  markLine(s, top, left, current, true);
  auto moveTo = [&](int next) {
    markLine(s, top, left, current, false);
    current = next;
    markLine(s, top, left, current, true);
  };
  for (;;) {
    const int k = platform.keyboard.wait();
    switch (k) {
      case key::kTab:
      case key::kDown:
        if (current < kLabelLines) moveTo(current + 1);
        break;
      case key::kShiftTab:
      case key::kUp:
        if (current > 1) moveTo(current - 1);
        break;
      case key::kEnter:
        for (int n = 1; n <= kLabelLines; ++n)
          choices[static_cast<std::size_t>(n - 1)] = s.charAt(top + 2 + n, left + kDigit) - '0';
        return true;
      case key::kEsc:
        return false;
      case key::kIns:
        break;
      default:
        if (k >= '0' && k <= '8') {
          s.color(kMarkColour, 0);
          s.printAt(top + 2 + current, left + kDigit, std::string(1, static_cast<char>(k)));
        } else {
          platform.sound.tone(kRefusedTone, 0.5);
        }
    }
  }
}

}  // namespace korvu
