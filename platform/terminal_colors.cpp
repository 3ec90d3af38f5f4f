#include "platform/terminal_colors.h"

#include <array>

namespace korvu::termcolor {

namespace {

// PC colour (index) -> curses colour number, for the dark half; the bright
// half (8-15) is the same plus 8.
// clang-format off
constexpr std::array<int, 8> kCursesOfPc = {
  0,  // 0 black      -> COLOR_BLACK
  4,  // 1 blue       -> COLOR_BLUE
  2,  // 2 green      -> COLOR_GREEN
  6,  // 3 cyan       -> COLOR_CYAN
  1,  // 4 red        -> COLOR_RED
  5,  // 5 magenta    -> COLOR_MAGENTA
  3,  // 6 brown      -> COLOR_YELLOW (shown dark: brown)
  7,  // 7 light grey -> COLOR_WHITE (shown dark: light grey)
};
// clang-format on

// In 16-colour mode pair 1 + bg*16 + fg holds each of the 128 foreground and
// background combinations. An 8-colour terminal usually has only 64 pairs,
// pair 0 included, so there pair (bg*8 + fg) XOR 7 is used: grey on black,
// the PC's normal text, falls on pair 0, the terminal's own colours (grey on
// black on the Linux console and any dark terminal).
constexpr int kPairs16 = 128;
constexpr int kPairs8 = 63;

int pair16(int fg, int bg) {
  return 1 + bg * 16 + fg;
}

int pair8(int fg, int bg) {
  return (bg * 8 + fg) ^ 7;
}

}  // namespace

Mode chooseMode(bool monochrome, bool hasColors, int colors, int colorPairs) {
  if (monochrome || !hasColors) return Mode::kMono;
  if (colors >= 16 && colorPairs >= kPairs16 + 1) return Mode::kColor16;
  if (colors >= 8 && colorPairs >= kPairs8 + 1) return Mode::kColor8;
  return Mode::kMono;
}

int cursesColor(int pcColor) {
  return kCursesOfPc[pcColor & 7] + (pcColor & 8);
}

Look lookOf(std::uint8_t attr, Mode mode) {
  const int fg = attr & 15;
  const int bg = (attr >> 4) & 7;
  Look l;
  if (attr & 0x80) l.flags |= look::kBlink;
  switch (mode) {
    case Mode::kColor16:
      l.pair = pair16(fg, bg);
      break;
    case Mode::kColor8:
      l.pair = pair8(fg & 7, bg);
      if (fg & 8) l.flags |= look::kBold;
      break;
    case Mode::kMono:
      // The monochrome adapter's rules: bright is bold, any background is
      // reverse video, blue on black is underlined, and text in the colour
      // of its background is not seen.
      if (fg & 8) l.flags |= look::kBold;
      if (bg != 0) l.flags |= look::kReverse;
      if ((fg & 7) == 1 && bg == 0) l.flags |= look::kUnderline;
      if (fg == bg) l.flags |= look::kBlank;
      break;
  }
  return l;
}

int pairCount(Mode mode) {
  switch (mode) {
    case Mode::kColor16:
      return kPairs16;
    case Mode::kColor8:
      return kPairs8;
    case Mode::kMono:
      break;
  }
  return 0;
}

PairColors pairColors(int pair, Mode mode) {
  if (mode == Mode::kColor16) {
    const int i = pair - 1;
    return {cursesColor(i % 16), cursesColor(i / 16)};
  }
  const int i = pair ^ 7;
  return {cursesColor(i % 8), cursesColor(i / 8)};
}

}  // namespace korvu::termcolor
