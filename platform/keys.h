// Key codes as the programs compare them: the character code of an
// ordinary key, or 1000 + the PC scan code of an extended key.
#pragma once

namespace korvu::key {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;

inline constexpr int kExtended = 1000;
inline constexpr int kShiftTab = 1015;
inline constexpr int kF1 = 1059;
inline constexpr int kF2 = 1060;
inline constexpr int kF3 = 1061;
inline constexpr int kF4 = 1062;
inline constexpr int kF5 = 1063;
inline constexpr int kF6 = 1064;
inline constexpr int kF7 = 1065;
inline constexpr int kF8 = 1066;
inline constexpr int kF9 = 1067;
inline constexpr int kF10 = 1068;
inline constexpr int kF11 = 1133;
inline constexpr int kF12 = 1134;
inline constexpr int kHome = 1071;
inline constexpr int kUp = 1072;
inline constexpr int kPgUp = 1073;
inline constexpr int kLeft = 1075;
inline constexpr int kRight = 1077;
inline constexpr int kEnd = 1079;
inline constexpr int kDown = 1080;
inline constexpr int kPgDn = 1081;
inline constexpr int kIns = 1082;
inline constexpr int kDel = 1083;
inline constexpr int kCtrlLeft = 1115;
inline constexpr int kCtrlRight = 1116;
inline constexpr int kCtrlEnd = 1117;
inline constexpr int kCtrlPgDn = 1118;
inline constexpr int kCtrlHome = 1119;
inline constexpr int kCtrlPgUp = 1132;

// Ctrl+letter: the control character 1 to 26.
constexpr int ctrl(char letter) {
  return (letter | 0x20) - 'a' + 1;
}

// Alt+letter: 1000 + the letter key's scan code (Alt-D = 1032); 0 for a
// character that is not a letter.
constexpr int alt(char letter) {
  constexpr int scan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                            49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  const char l = static_cast<char>(letter | 0x20);
  return (l >= 'a' && l <= 'z') ? kExtended + scan[l - 'a'] : 0;
}

}  // namespace korvu::key
