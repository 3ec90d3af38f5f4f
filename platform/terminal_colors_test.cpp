/*
 * Checks the colour mapping with tables of worked rows and one sweep over the attribute bytes,
 * without opening a terminal. The rows pin chosen results of cursesColor(), chooseMode() and
 * lookOf(). The sweep goes both ways: lookOf() turns a byte into a pair, and pairColors() must
 * turn that pair back into the byte's colours. Pair 0 is handled apart, since it stands for the
 * terminal's own colours.
 */
#include "platform/terminal_colors.h"

#include <gtest/gtest.h>

#include <set>

namespace korvu::termcolor {
namespace {

// Curses colour numbers, spelled out so the table reads as colours.
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5, kCyan = 6,
              kWhite = 7;

// Rows from 8 up hold the bright half to the same order: for 12 the low three bits, 4, map to 1
// and the bright bit adds 8, giving 9.
TEST(TerminalColors, PcColoursInCursesOrder) {
  // clang-format off
  const std::pair<int, int> kRows[] = {
    {0, kBlack},      // black
    {1, kBlue},       // blue
    {2, kGreen},      // green
    {3, kCyan},       // cyan
    {4, kRed},        // red
    {5, kMagenta},    // magenta
    {6, kYellow},     // brown
    {7, kWhite},      // light grey
    {8, kBlack + 8},  // dark grey
    {9, kBlue + 8},   // light blue
    {12, kRed + 8},   // light red
    {14, kYellow + 8},  // yellow
    {15, kWhite + 8},   // bright white
  };
  // clang-format on
  for (auto [pc, curses] : kRows) EXPECT_EQ(cursesColor(pc), curses) << "PC colour " << pc;
}

// The limits count pair 0, so 16-colour mode needs 129 pairs and 8-colour mode 64. The row with 16
// colours and 128 pairs misses the first limit by one and drops to 8 colours, not to mono.
TEST(TerminalColors, ModeFollowsWhatTheTerminalHas) {
  struct Row {
    bool mono, hasColors;
    int colors, pairs;
    Mode mode;
  };
  // clang-format off
  const Row kRows[] = {
    {false, true,  256, 32767, Mode::kColor16},  // xterm-256color
    {false, true,  16,  256,   Mode::kColor16},  // 16-colour terminal
    {false, true,  16,  128,   Mode::kColor8},   // too few pairs for 128 + pair 0
    {false, true,  8,   64,    Mode::kColor8},   // linux, screen, xterm
    {false, true,  8,   32,    Mode::kMono},     // too few pairs
    {false, false, 0,   0,     Mode::kMono},     // vt100
    {true,  true,  256, 32767, Mode::kMono},     // the monochrome setting
  };
  // clang-format on
  for (const Row& r : kRows) {
    EXPECT_EQ(chooseMode(r.mono, r.hasColors, r.colors, r.pairs), r.mode)
        << r.colors << " colours, " << r.pairs << " pairs";
  }
}

using namespace look;

// 0x4E in 16-colour mode is foreground 14 on background 4: 1 + 64 + 14 = 79. 0xCE in 8-colour mode
// keeps 6 of foreground 14 and turns the bright bit into bold; (4 * 8 + 6) XOR 7 is 33, and the
// top bit adds blink.
TEST(TerminalColors, AttributeToPairAndFlags) {
  struct Row {
    std::uint8_t attr;
    Mode mode;
    Look look;
    PairColors colors;  // of look.pair, where it is set up (pair != 0)
    const char* what;
  };
  // clang-format off
  const Row kRows[] = {
    {0x07, Mode::kColor16, {8, 0},           {kWhite, kBlack},       "grey on black"},
    {0x1F, Mode::kColor16, {32, 0},          {kWhite + 8, kBlue},    "bright white on blue"},
    {0x4E, Mode::kColor16, {79, 0},          {kYellow + 8, kRed},    "yellow on red"},
    {0x70, Mode::kColor16, {113, 0},         {kBlack, kWhite},       "black on grey"},
    {0x7F, Mode::kColor16, {128, 0},         {kWhite + 8, kWhite},   "last pair"},
    {0x00, Mode::kColor16, {1, 0},           {kBlack, kBlack},       "first pair"},
    {0x9E, Mode::kColor16, {31, kBlink},     {kYellow + 8, kBlue},   "blinking yellow on blue"},
    {0x07, Mode::kColor8,  {0, 0},           {0, 0},                 "grey on black: pair 0"},
    {0x0F, Mode::kColor8,  {0, kBold},       {0, 0},                 "bright white: bold"},
    {0x1F, Mode::kColor8,  {8, kBold},       {kWhite, kBlue},        "bright white on blue"},
    {0x30, Mode::kColor8,  {31, 0},          {kBlack, kCyan},        "black on cyan"},
    {0x08, Mode::kColor8,  {7, kBold},       {kBlack, kBlack},       "dark grey: bold black"},
    {0xCE, Mode::kColor8,  {33, kBold | kBlink}, {kYellow, kRed},    "blinking yellow on red"},
    {0x07, Mode::kMono,    {0, 0},           {0, 0},                 "normal"},
    {0x0F, Mode::kMono,    {0, kBold},       {0, 0},                 "bright"},
    {0x70, Mode::kMono,    {0, kReverse},    {0, 0},                 "reverse"},
    {0x1F, Mode::kMono,    {0, kBold | kReverse}, {0, 0},            "bright on blue: bold reverse"},
    {0x01, Mode::kMono,    {0, kUnderline},  {0, 0},                 "blue on black: underline"},
    {0x09, Mode::kMono,    {0, kBold | kUnderline}, {0, 0},          "light blue: bold underline"},
    {0x00, Mode::kMono,    {0, kBlank},      {0, 0},                 "black on black: invisible"},
    {0x77, Mode::kMono,    {0, kReverse | kBlank}, {0, 0},           "grey on grey: invisible"},
    {0x87, Mode::kMono,    {0, kBlink},      {0, 0},                 "blinking"},
  };
  // clang-format on
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.what);
    const Look l = lookOf(r.attr, r.mode);
    EXPECT_EQ(l.pair, r.look.pair);
    EXPECT_EQ(l.flags, r.look.flags);
    // The colours in pair 0 rows are fillers: in 8-colour mode pairColors(0) answers white on
    // black, which would not match {0, 0}.
    if (l.pair != 0) {
      EXPECT_EQ(pairColors(l.pair, r.mode), r.colors);
    }
  }
}

// Every attribute byte gets a pair in range whose colours are its own.
TEST(TerminalColors, PairsCoverEveryCombinationOnce) {
  // Mono is left out because lookOf() keeps the pair at 0 there and shows the byte by flags alone.
  for (Mode mode : {Mode::kColor16, Mode::kColor8}) {
    std::set<int> used;
    for (int a = 0; a < 256; ++a) {
      const auto attr = static_cast<std::uint8_t>(a);
      const Look l = lookOf(attr, mode);
      ASSERT_GE(l.pair, 0);
      ASSERT_LE(l.pair, pairCount(mode));
      used.insert(l.pair);
      const int fg = mode == Mode::kColor16 ? (a & 15) : (a & 7);
      const int bg = (a >> 4) & 7;
      if (l.pair != 0) {
        EXPECT_EQ(pairColors(l.pair, mode), (PairColors{cursesColor(fg), cursesColor(bg)}))
            << "attribute " << a;
      } else {
        // Only 7 XOR 7 gives 0, so pair 0 may come from grey on black alone; 16-colour pairs start
        // at 1.
        EXPECT_EQ(fg, 7) << "attribute " << a;
        EXPECT_EQ(bg, 0) << "attribute " << a;
      }
    }
    // Bytes that differ just in blink, or in 8-colour mode in the bright bit, share a pair. The 64
    // include pair 0, hence one more than pairCount() reports.
    const std::size_t expected = mode == Mode::kColor16 ? 128 : 64;
    EXPECT_EQ(used.size(), expected);
  }
  EXPECT_EQ(pairCount(Mode::kMono), 0);
}

}  // namespace
}  // namespace korvu::termcolor
