// Code page 437 <-> Unicode, used only where the screen meets a terminal.
#pragma once

#include <cstdint>

namespace korvu::cp437 {

// The Unicode code point shown for CP437 byte b (0 shows as a blank; the
// control range shows the PC's glyphs: 16 is the right-pointing triangle).
char32_t toUnicode(std::uint8_t b);
// The CP437 byte for a code point, or 0 when it has none.
std::uint8_t fromUnicode(char32_t u);

}  // namespace korvu::cp437
