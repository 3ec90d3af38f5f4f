/*
 * Checks the code page table in both directions: chosen bytes against their glyphs, then the
 * nonzero bytes there and back, then code points that have no byte. The sampled glyphs catch a
 * shifted chart, which the round trip alone would accept because the reverse map is built from
 * that same chart.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

struct GlyphCase {
  std::uint8_t byte;
  char32_t unicode;
  const char* what;
};

// clang-format off
const GlyphCase kGlyphs[] = {
  {0x00, U' ',      "NUL shows blank"},
  {0x01, U'☺',      "control range shows the PC glyphs"},
  {0x10, U'►',      "16: right-pointing triangle"},
  {0x11, U'◄',      "17: left-pointing triangle"},
  {0x1F, U'▼',      "31"},
  {0x20, U' ',      "space"},
  {0x41, U'A',      "ASCII"},
  {0x7E, U'~',      "last printable ASCII"},
  {0x7F, U'⌂',      "house"},
  {0x82, U'é',      "130"},
  {0x9B, U'¢',      "cent"},
  {0xAB, U'½',      "171"},
  {0xB3, U'│',      "single vertical line"},
  {0xC4, U'─',      "single horizontal line"},
  {0xC9, U'╔',      "double top-left corner"},
  {0xDA, U'┌',      "single top-left corner"},
  {0xDB, U'█',      "full block"},
  {0xE1, U'ß',      "sharp s"},
  {0xFE, U'■',      "small square"},
  {0xFF, U'\u00A0', "no-break space"},
};
// clang-format on

TEST(Cp437, ChartGivesThePcGlyphs) {
  for (const GlyphCase& c : kGlyphs) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cp437::toUnicode(c.byte), c.unicode);
  }
}

TEST(Cp437, ReverseMapUndoesTheChart) {
  // Every byte but NUL (which shares the blank with the space) comes back.
  for (int b = 1; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    EXPECT_EQ(cp437::fromUnicode(cp437::toUnicode(byte)), byte) << "byte " << b;
  }
  // The chart shows 256 different glyphs, bar the two blanks.
  for (int a = 1; a < 256; ++a) {
    for (int b = a + 1; b < 256; ++b) {
      ASSERT_NE(cp437::toUnicode(static_cast<std::uint8_t>(a)),
                cp437::toUnicode(static_cast<std::uint8_t>(b)))
          << a << " and " << b;
    }
  }
}

TEST(Cp437, AsciiMapsToItselfAndOthersToZero) {
  // This range includes the control codes, whose glyphs lie elsewhere in Unicode: U+263A and code
  // point 1 both map to byte 1.
  for (char32_t u = 0; u < 0x80; ++u) EXPECT_EQ(cp437::fromUnicode(u), u);
  EXPECT_EQ(cp437::fromUnicode(U'€'), 0);
  EXPECT_EQ(cp437::fromUnicode(U'中'), 0);
  EXPECT_EQ(cp437::fromUnicode(0x1F600), 0);
  // One past the last Unicode code point, 0x10FFFF: the lookup accepts any char32_t value and
  // simply finds no entry.
  EXPECT_EQ(cp437::fromUnicode(0x110000), 0);
}

}  // namespace
}  // namespace korvu
