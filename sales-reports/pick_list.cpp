/*
 * Draws a text box and lets the user pick one of its choice lines. DRAWBOX goes first: PICKLIST
 * works out the choice rows from the same PickBox and takes their text back from the screen, so
 * both calls need the same box and nothing may overwrite it in between.
 */
#include "sales-reports/pick_list.h"

#include "frame/clock_line.h"
#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kRefusal = 500;

// Cuts or pads to exactly `width` characters, so the right side of the box stays in line. `width`
// must not be negative.
std::string fitted(const std::string& t, int width) {
  std::string s = t.substr(0, static_cast<std::size_t>(width));
  s.resize(static_cast<std::size_t>(width), ' ');
  return s;
}

// An index outside `texts` gives an empty string, which `fitted` turns into a blank line instead
// of a read past the end.
std::string text(std::span<const std::string> texts, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < texts.size() ? texts[static_cast<std::size_t>(i)]
                                                              : std::string();
}

}  // namespace

void DRAWBOX(Frame& frame, std::span<const std::string> texts, const PickBox& b) {
  Screen& s = frame.platform.screen;
  const std::string line(static_cast<std::size_t>(b.width), static_cast<char>(196));
  const std::string side(1, static_cast<char>(179));
  const std::string tee = std::string(1, static_cast<char>(195)) + line + static_cast<char>(180);
  s.color(0, b.colour);
  int r = b.top;
  s.printAt(r, b.left, std::string(1, static_cast<char>(218)) + line + static_cast<char>(191));
  for (int i = 1; i <= b.titles; ++i)
    s.printAt(++r, b.left, side + fitted(text(texts, i), b.width) + side);
  s.printAt(++r, b.left, tee);
  for (int i = 1; i <= b.choices; ++i) {
    // Skips T(A+1). With one title and three choices the lines are T(3) to T(5); with the top at
    // row 5 they stand on rows 8 to 10.
    s.printAt(++r, b.left, side + " " + fitted(text(texts, b.titles + 1 + i), b.width - 1) + side);
  }
  s.printAt(++r, b.left, tee);
  for (int i = 1; i <= b.footers; ++i)
    s.printAt(++r, b.left, side + fitted(text(texts, 8 + i), b.width) + side);
  s.printAt(++r, b.left, std::string(1, static_cast<char>(192)) + line + static_cast<char>(217));
  frame.platform.sound.tone(kTone, 1);
}

int PICKLIST(Frame& frame, const PickBox& b, int count, DayWatch& watch) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  const int first = b.top + b.titles + 2;
  const int last = b.top + b.titles + b.choices + 1;
  // With `first` at 8 and `last` at 10, a count of 2 stops the bar at row 9 and leaves row 10 out
  // of reach.
  const int lastChoice = std::min(first + count - 1, last);
  auto paint = [&](int row, bool lit) {
    // The text is read from the screen and printed back in the new colours, so the bar needs no
    // copy of `texts`.
    const std::string t = FNSCRSTR(s, row, b.left + 2, b.left + b.width - 1);
    if (lit) {
      s.color(15, 0);
    } else {
      s.color(0, b.colour);
    }
    s.printAt(row, b.left + 2, t);
  };
  // One above the first choice: the opening move(1) then lands on it, and the range test in `move`
  // keeps that row from being repainted.
  int row = first - 1;
  auto move = [&](int step) {
    if (row >= first && row <= last) paint(row, false);
    row += step;
    if (row > lastChoice) row = first;
    if (row < first) row = lastChoice;
    paint(row, true);
  };
  move(1);
  for (;;) {
    const int k = p.keyboard.wait([&] {
      CLOCKLINE(p, frame.context.screenColor(), frame.context.locktext, watch,
                ClockLineVariant::SalesReports);
    });
    switch (k) {
      case key::kTab:
      case key::kDown:
        move(1);
        break;
      case key::kShiftTab:
      case key::kUp:
        move(-1);
        break;
      case key::kEnter:
        return row - first + 1;
      case key::kEsc:
        return 0;
      // Ignored without the tone that the default case would sound.
      case 'R':
        break;
      default:
        // ":" follows "9" in the character set, so k - '0' gives 10 for it.
        if (k >= '1' && k <= ':') {
          const int n = k - '0';
          if (n > count) {
            p.sound.tone(kRefusal, 0.5);
            break;
          }
          // The old row loses its bar before `row` changes, so the box is left with one lit line,
          // the choice returned.
          paint(row, false);
          row = first + n - 1;
          paint(row, true);
          return n;
        }
        p.sound.tone(kRefusal, 0.5);
    }
  }
}

}  // namespace korvu
