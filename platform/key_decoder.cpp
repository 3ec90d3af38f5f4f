#include "platform/key_decoder.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"
#include "platform/keys.h"

// The decoder reads one key at a time from the front of the buffer:
//
//   ESC [ params final      CSI sequence (xterm, tmux, screen, rxvt, Linux)
//   ESC [ [ letter          Linux console F1 to F5
//   ESC O params final      SS3 sequence (application cursor keys, F1 to F4)
//   ESC ESC                 Esc; the second ESC starts afresh
//   ESC key                 Alt+key
//   ESC (nothing yet)       held until the caller says the Esc delay passed
//   00h to 1Fh, 7Fh         control keys (table below)
//   20h to 7Eh              the character itself
//   80h to FFh              UTF-8, mapped to CP437
//
// A sequence is parsed by its syntax first, so one the tables do not know
// is still consumed whole and dropped. Its modifier parameter is taken off
// and the rest is looked up in kSequences; normalizeKey then combines the
// key found with the modifiers.

namespace korvu {

namespace {

constexpr char kEscByte = '\033';

// Modifier bits as xterm numbers them: the parameter m in "ESC [ 1 ; m X"
// is 1 + these bits.
namespace mod {
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kMeta = 8;  // sent by some terminals for Alt
}  // namespace mod

// ---------------------------------------------------------------------------
// Escape sequences, each in the form left after its xterm modifier
// parameter is removed: "ESC [ 1 ; 5 H" (Ctrl+Home) is looked up as
// "ESC [ H" with Ctrl, "ESC [ 5 ; 5 ~" (Ctrl+PgUp) as "ESC [ 5 ~" with
// Ctrl. rxvt marks modifiers with the final byte instead: "ESC [ n ^" is
// "ESC [ n ~" with Ctrl, "ESC [ n $" with Shift, "ESC [ n @" with both.
struct Sequence {
  const char* bytes;
  int key;
  int mods = 0;
};

// clang-format off
constexpr Sequence kSequences[] = {
  // Cursor keys. ESC [ in normal cursor mode (xterm, tmux, screen, rxvt,
  // Linux console); ESC O in application cursor mode.
  {"\033[A", key::kUp},     {"\033OA", key::kUp},
  {"\033[B", key::kDown},   {"\033OB", key::kDown},
  {"\033[C", key::kRight},  {"\033OC", key::kRight},
  {"\033[D", key::kLeft},   {"\033OD", key::kLeft},
  // rxvt: Shift+arrows as ESC [ a..d, Ctrl+arrows as ESC O a..d.
  {"\033[a", key::kUp, mod::kShift},    {"\033Oa", key::kUp, mod::kCtrl},
  {"\033[b", key::kDown, mod::kShift},  {"\033Ob", key::kDown, mod::kCtrl},
  {"\033[c", key::kRight, mod::kShift}, {"\033Oc", key::kRight, mod::kCtrl},
  {"\033[d", key::kLeft, mod::kShift},  {"\033Od", key::kLeft, mod::kCtrl},

  // Home and End: xterm ESC [ H / ESC [ F (ESC O H / ESC O F in application
  // mode); tmux, screen and the Linux console ESC [ 1 ~ / ESC [ 4 ~; rxvt
  // ESC [ 7 ~ / ESC [ 8 ~.
  {"\033[H", key::kHome},   {"\033OH", key::kHome},
  {"\033[F", key::kEnd},    {"\033OF", key::kEnd},
  {"\033[1~", key::kHome},  {"\033[4~", key::kEnd},
  {"\033[7~", key::kHome},  {"\033[8~", key::kEnd},

  // The editing keypad, the same everywhere.
  {"\033[2~", key::kIns},
  {"\033[3~", key::kDel},
  {"\033[5~", key::kPgUp},
  {"\033[6~", key::kPgDn},

  // Shift+Tab (back tab).
  {"\033[Z", key::kTab, mod::kShift},

  // F1 to F4: xterm ESC O P..S; modified, xterm sends ESC [ 1 ; m P..S;
  // rxvt and older xterms ESC [ 11 ~ .. 14 ~.
  {"\033OP", key::kF1},     {"\033[P", key::kF1},     {"\033[11~", key::kF1},
  {"\033OQ", key::kF2},     {"\033[Q", key::kF2},     {"\033[12~", key::kF2},
  {"\033OR", key::kF3},     {"\033[R", key::kF3},     {"\033[13~", key::kF3},
  {"\033OS", key::kF4},     {"\033[S", key::kF4},     {"\033[14~", key::kF4},
  // Linux console F1 to F5.
  {"\033[[A", key::kF1},    {"\033[[B", key::kF2},    {"\033[[C", key::kF3},
  {"\033[[D", key::kF4},    {"\033[[E", key::kF5},
  // F5 to F12 (the numbers skip 16 and 22).
  {"\033[15~", key::kF5},   {"\033[17~", key::kF6},   {"\033[18~", key::kF7},
  {"\033[19~", key::kF8},   {"\033[20~", key::kF9},   {"\033[21~", key::kF10},
  {"\033[23~", key::kF11},  {"\033[24~", key::kF12},

  // The numeric keypad in application mode (tmux or screen may pass it on).
  {"\033OM", key::kEnter},
  {"\033Oj", '*'}, {"\033Ok", '+'}, {"\033Ol", ','}, {"\033Om", '-'},
  {"\033On", '.'}, {"\033Oo", '/'}, {"\033OX", '='},
  {"\033Op", '0'}, {"\033Oq", '1'}, {"\033Or", '2'}, {"\033Os", '3'}, {"\033Ot", '4'},
  {"\033Ou", '5'}, {"\033Ov", '6'}, {"\033Ow", '7'}, {"\033Ox", '8'}, {"\033Oy", '9'},
};
// clang-format on

// ---------------------------------------------------------------------------
// Control characters as keys. The PC gives Ctrl+letter as 1 to 26 and has
// no key for NUL (Ctrl+Space or Ctrl+@ on a terminal); -1 drops it.
// clang-format off
constexpr std::array<int, 32> kControlKeys = {
  -1,             // ^@ NUL: Ctrl+Space; no PC key code, dropped
  1, 2, 3, 4, 5, 6, 7,  // ^A to ^G: Ctrl+A to Ctrl+G (^C arrives here in raw mode)
  key::kBackspace,      // ^H: Backspace on terminals that send BS (and Ctrl+H)
  key::kTab,            // ^I: Tab (and Ctrl+I)
  key::kEnter,          // ^J LF: Enter on terminals that send LF (and Ctrl+J)
  11, 12,               // ^K, ^L
  key::kEnter,          // ^M CR: Enter (and Ctrl+M)
  14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,  // ^N to ^Z (^Q/^S too: no flow control in raw mode)
  key::kEsc,            // ^[ ESC: handled by the escape parser before this table
  28, 29, 30, 31,       // ^\ ^] ^^ ^_: the PC gives the same codes
};
// clang-format on
constexpr int kDelByte = 0x7F;  // DEL: what most terminals send for Backspace

// ---------------------------------------------------------------------------
// Modified keys.
//
// The PC's code for each extended key with Shift, Ctrl or Alt held; 0 where
// the PC has none (the key is then dropped). When several modifiers are
// held, the strongest decides: Shift < Ctrl < Alt, so Ctrl+Shift+Home is
// Ctrl+Home. Shift does not change the grey cursor and editing keys.
//
// Combinations that do not reach a program on some terminals, whatever the
// decoder does:
// - Linux console: Ctrl, Shift and Alt with the cursor keys, Home, End,
//   PgUp and PgDn send the plain key (Ctrl+Home reads as Home); Shift+F1 to
//   F8 send F11 to F20 sequences (ESC [ 25 ~ ...), which are dropped;
//   Alt+F1..F12 and Ctrl+Alt+Fn switch consoles; Shift+PgUp/PgDn scroll.
// - rxvt: Alt+cursor key sends ESC ESC [ A, which reads as Esc then the
//   key; Shift+F1/F2 send the F11/F12 sequences; Shift+PgUp/PgDn scroll
//   and Shift+Ins pastes.
// - xterm: with eightBitInput on and metaSendsEscape off, Alt+letter sets
//   the meta bit and arrives as an accented letter (Alt+a reads as "á");
//   set metaSendsEscape. Shift+PgUp/PgDn may scroll, Shift+Ins paste.
// - tmux and screen: modifiers on cursor and function keys reach the
//   program only with tmux's xterm-keys option on (the default in current
//   versions); screen drops them. Either may bind Ctrl+PgUp/PgDn itself.
// - Desktop terminals (VTE, Konsole): F10 and F11 (menu, full screen) and
//   Alt+letter menu accelerators may be taken by the terminal itself.
// - Everywhere: Ctrl+H is Backspace, Ctrl+I Tab, Ctrl+M and Ctrl+J Enter,
//   Ctrl+[ Esc; Ctrl+Space is dropped; Alt+Tab and Ctrl+Alt+Del belong to
//   the desktop or the system.
struct Modded {
  int plain;
  int shift;
  int ctrl;
  int alt;
};

// clang-format off
constexpr Modded kModded[] = {
  // key           Shift            Ctrl             Alt
  {key::kHome,     key::kHome,      key::kCtrlHome,  1151},
  {key::kUp,       key::kUp,        1141,            1152},
  {key::kPgUp,     key::kPgUp,      key::kCtrlPgUp,  1153},
  {key::kLeft,     key::kLeft,      key::kCtrlLeft,  1155},
  {key::kRight,    key::kRight,     key::kCtrlRight, 1157},
  {key::kEnd,      key::kEnd,       key::kCtrlEnd,   1159},
  {key::kDown,     key::kDown,      1145,            1154},
  {key::kPgDn,     key::kPgDn,      key::kCtrlPgDn,  1161},
  {key::kIns,      key::kIns,       1146,            1162},
  {key::kDel,      key::kDel,       1147,            1163},
  {key::kF1,       1084,            1094,            1104},
  {key::kF2,       1085,            1095,            1105},
  {key::kF3,       1086,            1096,            1106},
  {key::kF4,       1087,            1097,            1107},
  {key::kF5,       1088,            1098,            1108},
  {key::kF6,       1089,            1099,            1109},
  {key::kF7,       1090,            1100,            1110},
  {key::kF8,       1091,            1101,            1111},
  {key::kF9,       1092,            1102,            1112},
  {key::kF10,      1093,            1103,            1113},
  {key::kF11,      1135,            1137,            1139},
  {key::kF12,      1136,            1138,            1140},
  {key::kTab,      key::kShiftTab,  0,               0},
  {key::kEnter,    key::kEnter,     0,               0},
};
// clang-format on

bool isLetter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `key` (a character or an extended key) with the modifier bits `mods`
// held, as the PC codes it; nothing when the PC has no code for it.
std::optional<int> normalizeKey(int key, int mods) {
  const bool alt = (mods & (mod::kAlt | mod::kMeta)) != 0;
  const bool ctrl = (mods & mod::kCtrl) != 0;
  const bool shift = (mods & mod::kShift) != 0;
  if (!alt && !ctrl && !shift) return key;
  const auto row = std::find_if(std::begin(kModded), std::end(kModded),
                                [key](const Modded& m) { return m.plain == key; });
  if (row != std::end(kModded)) {
    const int code = alt ? row->alt : ctrl ? row->ctrl : row->shift;
    if (code == 0) return std::nullopt;
    return code;
  }
  if (key >= key::kExtended) return std::nullopt;
  // A character: Alt+letter and Ctrl+letter have codes, Shift changes
  // nothing (the terminal has already applied it); nothing else exists.
  const char c = static_cast<char>(key);
  if (alt || ctrl) {
    if (!isLetter(key)) return std::nullopt;
    return alt ? key::alt(c) : key::ctrl(c);
  }
  return key;
}

// xterm's modifier parameter m (1 + bits) as bits; 0 or 1 means none.
int xtermMods(int m) {
  return m > 1 ? m - 1 : 0;
}

// ---------------------------------------------------------------------------
// The parser. Each function looks at the front of `in` and says how many
// bytes make the next key and what it is.

enum class Status {
  kKey,         // `length` bytes make the key `code`
  kDrop,        // `length` bytes make something that is not a key
  kIncomplete,  // the bytes so far may still grow into a key
};

struct Parsed {
  Status status;
  std::size_t length;
  int code = 0;
  bool shifted = false;  // Shift was held (for the keyboard flags)
};

Parsed keyOf(std::optional<int> code, std::size_t length) {
  if (!code) return {Status::kDrop, length};
  return {Status::kKey, length, *code};
}

// What to do with a sequence that has not ended yet: wait for more, or
// once the Esc delay has passed drop what there is.
Parsed unfinished(std::string_view in, bool timedOut) {
  return timedOut ? Parsed{Status::kDrop, in.size()} : Parsed{Status::kIncomplete, 0};
}

Parsed lookUp(const std::string& canonical, int mods, std::size_t length) {
  for (const Sequence& s : kSequences) {
    if (canonical == s.bytes) {
      Parsed p = keyOf(normalizeKey(s.key, s.mods | mods), length);
      p.shifted = ((s.mods | mods) & mod::kShift) != 0;
      return p;
    }
  }
  return {Status::kDrop, length};
}

// Splits "n;m" into numbers; nothing when the text holds anything but
// digits and semicolons (private parameters such as "<" or "?", which
// keys never send).
std::optional<std::array<int, 3>> numbers(std::string_view params, int& count) {
  std::array<int, 3> values{};
  count = 0;
  if (params.empty()) return values;
  int current = 0;
  count = 1;
  for (char c : params) {
    if (c == ';') {
      if (count == 3) return std::nullopt;
      values[count - 1] = current;
      current = 0;
      ++count;
    } else if (c >= '0' && c <= '9') {
      current = std::min(current * 10 + (c - '0'), 9999);
    } else {
      return std::nullopt;
    }
  }
  values[count - 1] = current;
  return values;
}

// Pre: in starts with ESC followed by `introducer` ('[' or 'O').
// A sequence is: parameter bytes 30h-3Fh, then one final byte 40h-7Eh
// ('$', which rxvt uses as a final byte for Shift, counts as final too).
// Any other byte ends the sequence unfinished: the bytes before it are
// dropped and it is read afresh.
Parsed parseSequence(std::string_view in, bool timedOut) {
  const char introducer = in[1];
  std::size_t i = 2;
  if (introducer == '[' && in.size() > 2 && in[2] == '[') {
    // Linux console function keys: ESC [ [ letter.
    if (in.size() < 4) return unfinished(in, timedOut);
    const char final = in[3];
    if (final < 0x40 || final > 0x7E) return {Status::kDrop, 3};
    return lookUp(std::string(in.substr(0, 4)), 0, 4);
  }
  while (i < in.size() && in[i] >= 0x30 && in[i] <= 0x3F) ++i;
  if (i == in.size()) return unfinished(in, timedOut);
  const char final = in[i];
  if ((final < 0x40 || final > 0x7E) && final != '$') return {Status::kDrop, i};
  const std::size_t length = i + 1;

  int count = 0;
  const auto values = numbers(in.substr(2, i - 2), count);
  if (!values) return {Status::kDrop, length};
  const std::string prefix{kEscByte, introducer};

  if (introducer == '[' && (final == '~' || final == '^' || final == '$' || final == '@')) {
    // ESC [ n ~, ESC [ n ; m ~, and rxvt's ESC [ n ^ / $ / @.
    if (count < 1 || count > 2) return {Status::kDrop, length};
    int mods = count == 2 ? xtermMods((*values)[1]) : 0;
    if (final == '^') mods |= mod::kCtrl;
    if (final == '$') mods |= mod::kShift;
    if (final == '@') mods |= mod::kCtrl | mod::kShift;
    return lookUp(prefix + std::to_string((*values)[0]) + "~", mods, length);
  }
  // ESC [ X, ESC [ 1 ; m X, and the older ESC [ m X / ESC O m X.
  int mods = 0;
  if (count == 2) {
    if ((*values)[0] != 1) return {Status::kDrop, length};
    mods = xtermMods((*values)[1]);
  } else if (count == 1) {
    mods = xtermMods((*values)[0]);
  } else if (count > 2) {
    return {Status::kDrop, length};
  }
  return lookUp(prefix + final, mods, length);
}

Parsed parseKey(std::string_view in, bool timedOut);

// A byte of 80h or more: a UTF-8 character mapped to CP437. Bytes that
// cannot be UTF-8 (a stray continuation byte, an overlong or out-of-range
// lead) come from a terminal that sends CP437 or Latin bytes; they are
// taken as CP437 characters as they stand.
Parsed parseUtf8(std::string_view in, bool timedOut) {
  const auto lead = static_cast<unsigned char>(in[0]);
  const Parsed asByte{Status::kKey, 1, lead};
  std::size_t length;
  char32_t cp;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return asByte;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= in.size()) return timedOut ? asByte : Parsed{Status::kIncomplete, 0};
    const auto b = static_cast<unsigned char>(in[i]);
    if ((b & 0xC0) != 0x80) return asByte;
    cp = (cp << 6) | (b & 0x3F);
  }
  if ((length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
      (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
    return asByte;
  }
  // Characters whose CP437 place is a control code (the PC glyphs such as
  // § and ¶ at 21 and 20) are dropped: as keys they would be Ctrl+letters.
  const std::uint8_t c = cp437::fromUnicode(cp);
  if (c < 0x20 || c == 0x7F) return {Status::kDrop, length};
  return {Status::kKey, length, c};
}

// Pre: in[0] is ESC.
Parsed parseEscape(std::string_view in, bool timedOut) {
  if (in.size() == 1) {
    return timedOut ? Parsed{Status::kKey, 1, key::kEsc} : Parsed{Status::kIncomplete, 0};
  }
  const char next = in[1];
  if (next == kEscByte) return {Status::kKey, 1, key::kEsc};
  if (next == '[' || next == 'O') {
    // ESC O alone after the delay is Alt+O; ESC [ alone is dropped.
    if (in.size() == 2 && next == 'O' && timedOut) return {Status::kKey, 2, key::alt('O')};
    return parseSequence(in, timedOut);
  }
  // Esc before any other key: Alt+key.
  const Parsed inner = parseKey(in.substr(1), timedOut);
  if (inner.status == Status::kIncomplete) return inner;
  const std::size_t length = inner.length + 1;
  if (inner.status == Status::kDrop) return {Status::kDrop, length};
  return keyOf(normalizeKey(inner.code, mod::kAlt), length);
}

// Pre: in is not empty.
Parsed parseKey(std::string_view in, bool timedOut) {
  const auto b = static_cast<unsigned char>(in[0]);
  if (b == kEscByte) return parseEscape(in, timedOut);
  if (b < 0x20) {
    const int code = kControlKeys[b];
    return code < 0 ? Parsed{Status::kDrop, 1} : Parsed{Status::kKey, 1, code};
  }
  if (b == kDelByte) return {Status::kKey, 1, key::kBackspace};
  if (b < 0x80) return {Status::kKey, 1, b};
  return parseUtf8(in, timedOut);
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
  buf_.append(bytes);
}

std::optional<int> KeyDecoder::next(bool escTimedOut) {
  while (!buf_.empty()) {
    const Parsed p = parseKey(buf_, escTimedOut);
    if (p.status == Status::kIncomplete) return std::nullopt;
    buf_.erase(0, p.length);
    if (p.status == Status::kKey) {
      lastShifted_ = p.shifted;
      return p.code;
    }
  }
  return std::nullopt;
}

}  // namespace korvu
