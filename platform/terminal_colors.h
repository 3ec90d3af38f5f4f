// How a PC attribute byte is shown on a curses terminal: which colour pair
// and which extra attributes. Pure functions, so the mapping is tested
// without a terminal; terminal.cpp turns the answers into curses calls.
//
// The attribute byte is blink<<7 | background<<4 | foreground (0-15). The
// PC numbers its colours 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey (8-15 the bright ones); curses numbers
// them 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan,
// 7 white, so every colour goes through cursesColor().
#pragma once

#include <cstdint>

namespace korvu::termcolor {

// What the terminal can show.
enum class Mode {
  kColor16,  // 16 colours and 129 pairs: bright colours are colours 8-15
  kColor8,   // 8 colours and 64 pairs: a bright foreground is bold
  kMono,     // no colours, or the monochrome setting
};

// The mode for a terminal with `colors` colours and `colorPairs` pairs.
Mode chooseMode(bool monochrome, bool hasColors, int colors, int colorPairs);

// The curses colour number for PC colour 0-15.
int cursesColor(int pcColor);

// Extra attributes, as bits terminal.cpp turns into A_* values.
namespace look {
inline constexpr unsigned kBold = 1;
inline constexpr unsigned kBlink = 2;
inline constexpr unsigned kReverse = 4;
inline constexpr unsigned kUnderline = 8;
inline constexpr unsigned kBlank = 16;  // draw a space: the text is invisible
}  // namespace look

struct Look {
  int pair = 0;  // curses colour pair (0: the terminal's own colours)
  unsigned flags = 0;
  bool operator==(const Look&) const = default;
};

Look lookOf(std::uint8_t attr, Mode mode);

// The pairs a mode uses are 1 to pairCount(mode); each is set up with the
// curses colours pairColors() gives. Pair 0 is never changed.
int pairCount(Mode mode);

struct PairColors {
  int fg;
  int bg;
  bool operator==(const PairColors&) const = default;
};

PairColors pairColors(int pair, Mode mode);

}  // namespace korvu::termcolor
