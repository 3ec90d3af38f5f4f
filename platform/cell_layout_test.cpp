#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "platform/screen.h"

namespace korvu {
namespace {

// A cell is the PC's two bytes, character then attribute, with nothing
// between or after them: pages are copied and compared as plain memory.
static_assert(sizeof(Cell) == 2);
static_assert(alignof(Cell) == 1);
static_assert(std::is_trivially_copyable_v<Cell>);
static_assert(std::is_standard_layout_v<Cell>);
static_assert(sizeof(Screen::Page) == 2 * Screen::kRows * Screen::kCols);

TEST(CellLayout, CharacterFirstThenAttribute) {
  const Cell c{0xC9, 0x1F};
  unsigned char bytes[sizeof(Cell)];
  std::memcpy(bytes, &c, sizeof c);
  EXPECT_EQ(bytes[0], 0xC9);
  EXPECT_EQ(bytes[1], 0x1F);
  EXPECT_EQ(Cell{}, (Cell{' ', 0x07}));
}

TEST(CellLayout, AttributeByteOfColourPairs) {
  struct Row {
    int fg, bg;
    std::uint8_t attr;
  };
  // clang-format off
  const Row kRows[] = {
    {7, 0, 0x07},   // grey on black
    {15, 1, 0x1F},  // bright white on blue
    {0, 7, 0x70},   // black on grey
    {30, 4, 0xCE},  // blinking yellow on red (16 + 14)
    {16, 0, 0x80},  // blinking black
  };
  // clang-format on
  for (const Row& r : kRows) EXPECT_EQ(attrOf(r.fg, r.bg), r.attr) << r.fg << "," << r.bg;
}

}  // namespace
}  // namespace korvu
