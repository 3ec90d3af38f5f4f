/*
 * Feeds raw terminal byte strings to a KeyDecoder and compares the key codes that come out with
 * tables of expected ones. Each row or byte under test gets a new decoder, so held bytes and the
 * Shift mark cannot pass from one to the next. The main table drains the decoder twice, before and
 * after the Esc delay, and so checks when a key comes as well as which one. The split table feeds
 * a sequence in two parts with a drain in between, and the remaining tests take printable ASCII
 * byte by byte and the Shift mark.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace korvu {
namespace {

// The bytes with control and high bytes spelled out, for failure messages.
std::string printable(std::string_view bytes) {
  // Indexed by one half of a byte at a time, so the digits must stay in the order of their values.
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (char ch : bytes) {
    // Where char is signed, a byte such as 0xC3 would be negative: it would pass for a control
    // character below and b >> 4 would index in front of kHex.
    const auto b = static_cast<unsigned char>(ch);
    // Tested before the control range, which also holds 0x1B and would print it as \x1B.
    if (b == 0x1B) {
      out += "ESC ";
    } else if (b < 0x20 || b >= 0x7F) {
      out += "\\x";
      // The high half goes first: 0xC3 gives kHex[12] and kHex[3], printed as \xC3.
      out += kHex[b >> 4];
      out += kHex[b & 15];
      out += ' ';
    } else {
      // The space after each byte keeps neighbours apart, so an Up arrow reads "ESC [ A " in the
      // failure message.
      out += static_cast<char>(b);
      out += ' ';
    }
  }
  return out;
}

// Every key the decoder gives from what it holds now.
std::vector<int> drain(KeyDecoder& d, bool timedOut) {
  // Stops at the first empty result, which means that the buffer is empty or that the rest is
  // being held back. Bytes may therefore remain after a drain with timedOut false, and only
  // pending() tells the two apart.
  std::vector<int> keys;
  while (auto k = d.next(timedOut)) keys.push_back(*k);
  return keys;
}

// One row of the main table. Both key lists are compared whole, so an empty list demands that no
// key comes at that point: a lone Esc has nothing in the first and 27 in the second.
struct DecodeCase {
  // A literal turned into a std::string ends at its first NUL, so a row that holds one must give
  // its length. A hex escape takes in every hex digit after it, so a row such as DEL then 'b'
  // needs two adjoining literals.
  std::string bytes;
  std::vector<int> keys;  // after the bytes, before the Esc delay passes
  // When both lists are empty the bytes give no key at all, but the row does not show in which of
  // the two drains they were dropped.
  std::vector<int> late;  // then, once the delay has passed
  const char* what;
};

using V = std::vector<int>;

// clang-format off
const DecodeCase kCases[] = {
  // Plain keys.
  {"a",            V{'a'},              V{},  "a letter"},
  {"Ab1 ~",        V{'A', 'b', '1', ' ', '~'}, V{}, "printable ASCII"},
  {"\r",           V{key::kEnter},      V{},  "CR is Enter"},
  {"\n",           V{key::kEnter},      V{},  "LF is Enter too"},
  {"\x7f",         V{key::kBackspace},  V{},  "DEL is Backspace"},
  {"\b",           V{key::kBackspace},  V{},  "BS is Backspace"},
  {"\t",           V{key::kTab},        V{},  "Tab"},
  {std::string("\0x", 2), V{'x'},       V{},  "NUL (Ctrl+Space) dropped"},

  // Ctrl+letter.
  {"\x01",         V{key::ctrl('a')},   V{},  "Ctrl+A"},
  {"\x03",         V{3},                V{},  "Ctrl+C arrives as a key in raw mode"},
  {"\x04\x05",     V{4, 5},             V{},  "Ctrl+D, Ctrl+E"},
  {"\x11\x13",     V{17, 19},           V{},  "Ctrl+Q, Ctrl+S (no flow control)"},
  {"\x1a",         V{key::ctrl('z')},   V{},  "Ctrl+Z"},
  {"\x1c",         V{28},               V{},  "Ctrl+backslash"},

  // Esc.
  {"\033",         V{},                 V{key::kEsc},  "lone Esc waits for the delay"},
  {"\033\033",     V{key::kEsc},        V{key::kEsc},  "Esc Esc: one now, one after the delay"},
  {"\033\033[A",   V{key::kEsc, key::kUp}, V{},        "Esc then an arrow (rxvt Alt+Up)"},
  {"a\033",        V{'a'},              V{key::kEsc},  "a key, then a lone Esc"},

  // Alt+letter: Esc prefix.
  {"\033a",        V{key::alt('a')},    V{},  "Alt+A"},
  {"\033d",        V{1032},             V{},  "Alt+D is 1032"},
  {"\033D",        V{1032},             V{},  "Alt+Shift+D is Alt+D"},
  {"\033z",        V{key::alt('z')},    V{},  "Alt+Z"},
  {"\033" "1",     V{},                 V{},  "Alt+1: no code here, dropped whole"},
  {"\033\r",       V{},                 V{},  "Alt+Enter dropped"},
  {"\033\x7f" "b", V{'b'},              V{},  "Alt+Backspace dropped, next key kept"},
  {"\033\xc3\xa9", V{},                 V{},  "Alt+é dropped whole"},
  {"\033O",        V{},                 V{key::alt('o')}, "ESC O alone after the delay: Alt+O"},

  // The meta bit is not Alt: 0xE1 starts UTF-8; invalid UTF-8 is CP437.
  {"\xc3\xa1",     V{160},              V{},  "á (Alt+a with the meta bit on xterm) is á"},
  {"\xe1" "a",     V{0xE1, 'a'},        V{},  "lone 0xE1 taken as the CP437 byte ß"},
  {"\xa9",         V{0xA9},             V{},  "stray continuation byte taken as CP437"},

  // UTF-8 to CP437.
  {"\xc3\xa9",     V{130},              V{},  "é is 130"},
  {"\xc2\xbd",     V{171},              V{},  "½ is 171"},
  {"\xc3\x87\xc3\xbc", V{128, 129},     V{},  "Ç ü"},
  {"\xe2\x96\x91", V{176},              V{},  "░ is 176"},
  {"\xe2\x94\x80", V{196},              V{},  "─ is 196"},
  {"\xc2\xa3",     V{156},              V{},  "£ is 156"},
  {"\xe2\x82\xac", V{},                 V{},  "€ has no CP437 code: dropped"},
  {"\xe4\xb8\xad" "x", V{'x'},          V{},  "CJK character dropped, next kept"},
  {"\xf0\x9f\x98\x80", V{},             V{},  "emoji (4 bytes) dropped whole"},
  {"\xc2\xa7",     V{},                 V{},  "§ (CP437 21) dropped, not Ctrl+U"},
  {"\xc3",         V{},                 V{0xC3}, "unfinished UTF-8 waits, then counts as a CP437 byte"},

  // Cursor keys: xterm/tmux/Linux normal mode, and application mode.
  {"\033[A\033[B\033[C\033[D", V{key::kUp, key::kDown, key::kRight, key::kLeft}, V{}, "arrows ESC ["},
  {"\033OA\033OB\033OC\033OD", V{key::kUp, key::kDown, key::kRight, key::kLeft}, V{}, "arrows ESC O"},
  {"\033[1;2A",    V{key::kUp},         V{},  "xterm Shift+Up is Up"},
  {"\033[1;5D",    V{key::kCtrlLeft},   V{},  "xterm Ctrl+Left"},
  {"\033[1;5C",    V{key::kCtrlRight},  V{},  "xterm Ctrl+Right"},
  {"\033[5D",      V{key::kCtrlLeft},   V{},  "older Ctrl+Left ESC [ 5 D"},
  {"\033O5C",      V{key::kCtrlRight},  V{},  "older Ctrl+Right ESC O 5 C"},
  {"\033Od",       V{key::kCtrlLeft},   V{},  "rxvt Ctrl+Left"},
  {"\033Oc",       V{key::kCtrlRight},  V{},  "rxvt Ctrl+Right"},
  {"\033[d",       V{key::kLeft},       V{},  "rxvt Shift+Left is Left"},
  {"\033[1;3A",    V{1152},             V{},  "xterm Alt+Up"},
  {"\033[1;9A",    V{1152},             V{},  "Meta+Up counts as Alt+Up"},

  // Home and End in every form.
  {"\033[H",       V{key::kHome},       V{},  "xterm Home"},
  {"\033[F",       V{key::kEnd},        V{},  "xterm End"},
  {"\033OH",       V{key::kHome},       V{},  "xterm Home, application mode"},
  {"\033OF",       V{key::kEnd},        V{},  "xterm End, application mode"},
  {"\033[1~",      V{key::kHome},       V{},  "tmux/screen/Linux Home"},
  {"\033[4~",      V{key::kEnd},        V{},  "tmux/screen/Linux End"},
  {"\033[7~",      V{key::kHome},       V{},  "rxvt Home"},
  {"\033[8~",      V{key::kEnd},        V{},  "rxvt End"},

  // Editing keys.
  {"\033[2~",      V{key::kIns},        V{},  "Ins"},
  {"\033[3~",      V{key::kDel},        V{},  "Del"},
  {"\033[5~",      V{key::kPgUp},       V{},  "PgUp"},
  {"\033[6~",      V{key::kPgDn},       V{},  "PgDn"},
  {"\033[3;5~",    V{1147},             V{},  "Ctrl+Del"},
  {"\033[2$",      V{key::kIns},        V{},  "rxvt Shift+Ins is Ins"},
  {"\033[Z",       V{key::kShiftTab},   V{},  "Shift+Tab"},

  // Ctrl with Home, End, PgUp, PgDn.
  {"\033[1;5H",    V{key::kCtrlHome},   V{},  "xterm Ctrl+Home"},
  {"\033[1;5F",    V{key::kCtrlEnd},    V{},  "xterm Ctrl+End"},
  {"\033[5;5~",    V{key::kCtrlPgUp},   V{},  "xterm Ctrl+PgUp"},
  {"\033[6;5~",    V{key::kCtrlPgDn},   V{},  "xterm Ctrl+PgDn"},
  {"\033[1;5~",    V{key::kCtrlHome},   V{},  "Ctrl+Home as ESC [ 1 ; 5 ~"},
  {"\033[1;6H",    V{key::kCtrlHome},   V{},  "Ctrl+Shift+Home is Ctrl+Home"},
  {"\033[1;7H",    V{1151},             V{},  "Ctrl+Alt+Home is Alt+Home"},
  {"\033[7^",      V{key::kCtrlHome},   V{},  "rxvt Ctrl+Home"},
  {"\033[8^",      V{key::kCtrlEnd},    V{},  "rxvt Ctrl+End"},
  {"\033[5^",      V{key::kCtrlPgUp},   V{},  "rxvt Ctrl+PgUp"},
  {"\033[6^",      V{key::kCtrlPgDn},   V{},  "rxvt Ctrl+PgDn"},
  {"\033[7@",      V{key::kCtrlHome},   V{},  "rxvt Ctrl+Shift+Home"},

  // Function keys.
  {"\033OP\033OQ\033OR\033OS", V{key::kF1, key::kF2, key::kF3, key::kF4}, V{}, "xterm F1-F4"},
  {"\033[11~\033[12~\033[13~\033[14~", V{key::kF1, key::kF2, key::kF3, key::kF4}, V{}, "rxvt F1-F4"},
  {"\033[[A\033[[B\033[[C\033[[D\033[[E",
                   V{key::kF1, key::kF2, key::kF3, key::kF4, key::kF5}, V{}, "Linux console F1-F5"},
  {"\033[15~\033[17~\033[18~\033[19~", V{key::kF5, key::kF6, key::kF7, key::kF8}, V{}, "F5-F8"},
  {"\033[20~\033[21~\033[23~\033[24~", V{key::kF9, key::kF10, key::kF11, key::kF12}, V{}, "F9-F12"},
  {"\033[1;2P",    V{1084},             V{},  "xterm Shift+F1"},
  {"\033[1;5Rx",   V{1096, 'x'},        V{},  "xterm Ctrl+F3, then a key"},
  {"\033[15;5~",   V{1098},             V{},  "xterm Ctrl+F5"},
  {"\033[24;3~",   V{1140},             V{},  "xterm Alt+F12"},
  {"\033[11^",     V{1094},             V{},  "rxvt Ctrl+F1"},

  // Numeric keypad in application mode.
  {"\033OM",       V{key::kEnter},      V{},  "keypad Enter"},
  {"\033Op\033Oy\033Ok", V{'0', '9', '+'}, V{}, "keypad 0, 9, +"},

  // Unknown or unwanted sequences are dropped whole.
  {"\033[99~x",    V{'x'},              V{},  "unknown ~ number"},
  {"\033[16~",     V{},                 V{},  "gap in the F-key numbers"},
  {"\033[25~",     V{},                 V{},  "Linux Shift+F1 (F13)"},
  {"\033[1;5Ex",   V{'x'},              V{},  "Ctrl+keypad 5"},
  {"\033[Ix\033[O", V{'x'},             V{},  "focus in/out reports"},
  {"\033[?1;2cx",  V{'x'},              V{},  "private parameters (a device report)"},
  {"\033[27;5;9~x", V{'x'},             V{},  "modifyOtherKeys Ctrl+Tab"},
  {"\033[1;5;7Ax", V{'x'},              V{},  "three parameters on a letter"},
  {"\033[3;5Ax",   V{'x'},              V{},  "first parameter not 1 on a letter"},
  {"\033[1;5Zx",   V{'x'},              V{},  "Ctrl+Shift+Tab: no PC code"},
  {"\033[12345678901234567890~x", V{'x'}, V{}, "overlong parameters"},
  {"\033[12\rx",   V{key::kEnter, 'x'}, V{},  "broken sequence: the CR after it is kept"},
  {"\033[1\033[A", V{key::kUp},         V{},  "broken sequence, then a whole one"},
  {"\033[",        V{},                 V{},  "ESC [ alone: dropped after the delay"},
  {"\033[1;5",     V{},                 V{},  "unfinished CSI: dropped after the delay"},
  {"\033[[",       V{},                 V{},  "unfinished Linux F-key: dropped after the delay"},
};
// clang-format on

TEST(KeyDecoder, DecodesTerminalBytes) {
  for (const DecodeCase& c : kCases) {
    // Attached to each failure inside this turn of the loop. The checks below do not stop the
    // test, so one run can report several bad rows.
    SCOPED_TRACE(std::string(c.what) + ": " + printable(c.bytes));
    KeyDecoder d;
    d.feed(c.bytes);
    // This drain must come first, since one with the delay passed would give held keys at once.
    // For Esc Esc it yields one 27 and leaves the second Esc for the next line.
    EXPECT_EQ(drain(d, false), c.keys);
    EXPECT_EQ(drain(d, true), c.late);
    // Dropped sequences must leave the buffer too: leftover bytes would be joined to whatever is
    // fed next and spoil that key.
    EXPECT_FALSE(d.pending());
  }
}

// There is no list for after the delay, because the second part must complete the key without it.
struct SplitCase {
  std::string first;
  std::string second;
  // Empty while the first part is only the start of a key. Whole keys ahead of the cut are due at
  // once, as 'x' is in the row that goes on with a split arrow.
  std::vector<int> afterFirst;
  std::vector<int> afterSecond;
  const char* what;
};

// Bytes of one key read in two reads, before the Esc delay passes.
// clang-format off
const SplitCase kSplitCases[] = {
  {"\033",        "[A",      V{},    V{key::kUp},       "arrow split after ESC"},
  {"\033[",       "A",       V{},    V{key::kUp},       "arrow split after ["},
  {"\033[1;",     "5H",      V{},    V{key::kCtrlHome}, "Ctrl+Home split in the parameters"},
  {"\033[2",      "4~",      V{},    V{key::kF12},      "F12 split in the number"},
  {"\033O",       "P",       V{},    V{key::kF1},       "F1 split after O"},
  {"\033[[",      "A",       V{},    V{key::kF1},       "Linux F1 split"},
  {"\033",        "a",       V{},    V{key::alt('a')},  "Alt+A split"},
  {"\xc3",        "\xa9",    V{},    V{130},            "é split"},
  {"\xe2\x94",    "\x80",    V{},    V{196},            "─ split"},
  {"x\033[",      "Dy",      V{'x'}, V{key::kLeft, 'y'}, "key, then a split arrow"},
};
// clang-format on

TEST(KeyDecoder, JoinsSequencesSplitAcrossReads) {
  for (const SplitCase& c : kSplitCases) {
    // The bar marks the cut, so the first row reads "ESC | [ A ".
    SCOPED_TRACE(std::string(c.what) + ": " + printable(c.first) + "| " + printable(c.second));
    KeyDecoder d;
    d.feed(c.first);
    // Draining here makes the decoder look at the unfinished bytes and keep them. Without this
    // call the two feeds would merely fill the buffer, and the cut would go untested.
    EXPECT_EQ(drain(d, false), c.afterFirst);
    d.feed(c.second);
    // The delay still counts as not passed, so the key must come from the joined bytes alone. Had
    // ESC been given up early, the "[A" after it could come out as the characters '[' and 'A'.
    EXPECT_EQ(drain(d, false), c.afterSecond);
    EXPECT_FALSE(d.pending());
  }
}

TEST(KeyDecoder, EveryPrintableAsciiByteIsItself) {
  // Covers the 95 values 0x20 to 0x7E. 0x7F is left out because it decodes to Backspace, 8, and
  // not to itself.
  for (int b = 0x20; b < 0x7F; ++b) {
    KeyDecoder d;
    d.feed(std::string(1, static_cast<char>(b)));
    // Compares an optional with an int, so a missing key fails here just as a wrong one does.
    EXPECT_EQ(d.next(), b);
  }
}

}  // namespace
}  // namespace korvu

namespace korvu {
namespace {

// Shift reaches the programs through the keyboard flags, with the key.
TEST(KeyDecoderShift, ShiftedKeysAreMarked) {
  struct Case {
    const char* bytes;
    int key;
    // Home has the code 1071 with or without Shift, so this mark alone tells the two apart.
    // Shift+Tab has a code of its own, 1015, and is marked all the same.
    bool shifted;
    const char* what;
  };
  const Case cases[] = {
      {"\033[1;2H", key::kHome, true, "xterm Shift+Home"},
      {"\033[H", key::kHome, false, "plain Home"},
      {"\033[7$", key::kHome, true, "rxvt Shift+Home"},
      {"\033[Z", key::kShiftTab, true, "Shift+Tab"},
      {"a", 'a', false, "a letter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder d;
    d.feed(c.bytes);
    // Called once only, because lastKeyShifted speaks of the key given last and has to be read
    // before another key is taken.
    const auto k = d.next(true);
    // An assertion that ends the test, since reading *k from an empty optional below would be
    // undefined. The rows after a failing one are then not run.
    ASSERT_TRUE(k);
    EXPECT_EQ(*k, c.key);
    EXPECT_EQ(d.lastKeyShifted(), c.shifted);
  }
}

}  // namespace
}  // namespace korvu
