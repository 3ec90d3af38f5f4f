#include "platform/cp437.h"

#include <array>
#include <unordered_map>

namespace korvu::cp437 {

namespace {

// What the PC shows for each CP437 byte, as a code chart: row 0x00 is the
// control range with the PC's glyphs, rows 0x20 to 0x7F are ASCII (0x7F is
// the house), rows 0x80 to 0xFF the accented letters, box drawing, Greek
// and mathematical signs. Byte 0 shows as a blank, byte 0xFF as the
// no-break space.
// clang-format off
constexpr std::array<char32_t, 256> kChart = {
  // 0x00
  U' ',  U'☺',  U'☻',  U'♥',  U'♦',  U'♣',  U'♠',  U'•',  U'◘',  U'○',  U'◙',  U'♂',  U'♀',  U'♪',  U'♫',  U'☼',
  // 0x10
  U'►',  U'◄',  U'↕',  U'‼',  U'¶',  U'§',  U'▬',  U'↨',  U'↑',  U'↓',  U'→',  U'←',  U'∟',  U'↔',  U'▲',  U'▼',
  // 0x20
  U' ',  U'!',  U'"',  U'#',  U'$',  U'%',  U'&',  U'\'', U'(',  U')',  U'*',  U'+',  U',',  U'-',  U'.',  U'/',
  // 0x30
  U'0',  U'1',  U'2',  U'3',  U'4',  U'5',  U'6',  U'7',  U'8',  U'9',  U':',  U';',  U'<',  U'=',  U'>',  U'?',
  // 0x40
  U'@',  U'A',  U'B',  U'C',  U'D',  U'E',  U'F',  U'G',  U'H',  U'I',  U'J',  U'K',  U'L',  U'M',  U'N',  U'O',
  // 0x50
  U'P',  U'Q',  U'R',  U'S',  U'T',  U'U',  U'V',  U'W',  U'X',  U'Y',  U'Z',  U'[',  U'\\', U']',  U'^',  U'_',
  // 0x60
  U'`',  U'a',  U'b',  U'c',  U'd',  U'e',  U'f',  U'g',  U'h',  U'i',  U'j',  U'k',  U'l',  U'm',  U'n',  U'o',
  // 0x70
  U'p',  U'q',  U'r',  U's',  U't',  U'u',  U'v',  U'w',  U'x',  U'y',  U'z',  U'{',  U'|',  U'}',  U'~',  U'⌂',
  // 0x80
  U'Ç',  U'ü',  U'é',  U'â',  U'ä',  U'à',  U'å',  U'ç',  U'ê',  U'ë',  U'è',  U'ï',  U'î',  U'ì',  U'Ä',  U'Å',
  // 0x90
  U'É',  U'æ',  U'Æ',  U'ô',  U'ö',  U'ò',  U'û',  U'ù',  U'ÿ',  U'Ö',  U'Ü',  U'¢',  U'£',  U'¥',  U'₧',  U'ƒ',
  // 0xA0
  U'á',  U'í',  U'ó',  U'ú',  U'ñ',  U'Ñ',  U'ª',  U'º',  U'¿',  U'⌐',  U'¬',  U'½',  U'¼',  U'¡',  U'«',  U'»',
  // 0xB0
  U'░',  U'▒',  U'▓',  U'│',  U'┤',  U'╡',  U'╢',  U'╖',  U'╕',  U'╣',  U'║',  U'╗',  U'╝',  U'╜',  U'╛',  U'┐',
  // 0xC0
  U'└',  U'┴',  U'┬',  U'├',  U'─',  U'┼',  U'╞',  U'╟',  U'╚',  U'╔',  U'╩',  U'╦',  U'╠',  U'═',  U'╬',  U'╧',
  // 0xD0
  U'╨',  U'╤',  U'╥',  U'╙',  U'╘',  U'╒',  U'╓',  U'╫',  U'╪',  U'┘',  U'┌',  U'█',  U'▄',  U'▌',  U'▐',  U'▀',
  // 0xE0
  U'α',  U'ß',  U'Γ',  U'π',  U'Σ',  U'σ',  U'µ',  U'τ',  U'Φ',  U'Θ',  U'Ω',  U'δ',  U'∞',  U'φ',  U'ε',  U'∩',
  // 0xF0
  U'≡',  U'±',  U'≥',  U'≤',  U'⌠',  U'⌡',  U'÷',  U'≈',  U'°',  U'∙',  U'·',  U'√',  U'ⁿ',  U'²',  U'■',  U'\u00A0',
};
// clang-format on

// The reverse of the chart, built on first use: a function-local static is
// initialised when first reached (thread-safe), so no other static's
// constructor can see it half-built. Where two bytes show the same glyph
// (0 and 32 both show a blank) ASCII wins, so ASCII maps to itself.
const std::unordered_map<char32_t, std::uint8_t>& reverseChart() {
  static const std::unordered_map<char32_t, std::uint8_t> map = [] {
    std::unordered_map<char32_t, std::uint8_t> m;
    for (int b = 255; b >= 1; --b) m[kChart[b]] = static_cast<std::uint8_t>(b);
    for (int b = 0; b < 0x80; ++b) m[static_cast<char32_t>(b)] = static_cast<std::uint8_t>(b);
    return m;
  }();
  return map;
}

}  // namespace

char32_t toUnicode(std::uint8_t b) {
  return kChart[b];
}

std::uint8_t fromUnicode(char32_t u) {
  const auto& map = reverseChart();
  const auto it = map.find(u);
  return it == map.end() ? 0 : it->second;
}

}  // namespace korvu::cp437
