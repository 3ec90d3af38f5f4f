/*
 * Builds the note pad's rows as text, paints them with the help box, and finds the schedule
 * template for a function key. drawPadBox puts each row together as a border, 30 cells of text and
 * a border; the pad and key rows come from padLine and keyLine, so drawKeyLine can repaint the key
 * row alone with the same wording. The drawing functions set the screen colour and do not put the
 * earlier one back.
 */
#include "desk/note_pad_face.h"

#include <cstdio>

#include "frame/box_drawing.h"
#include "platform/box_chars.h"
#include "platform/keys.h"

namespace korvu::notepad {

namespace {

constexpr std::string_view kEnter = "\x11\xC4\xD9";

// Each label is ten characters and fills text columns 1 to 10, so typing begins at
// kTemplateMargin, column 11 from the box's left edge. A shorter label would leave a gap before
// it.
constexpr std::array<Template, 5> kTemplates{{
    {key::kF2,
     "   Early Morning Schedule   ",
     {" 6:00 am :", " 6:30 am :", " 7:00 am :", " 7:30 am :", " 8:00 am :", " 8:30 am :"}},
    {key::kF3,
     "    Late Morning Schedule   ",
     {" 9:00 am :", " 9:30 am :", "10:00 am :", "10:30 am :", "11:00 am :", "11:30 am :"}},
    {key::kF4,
     "  Early Afternoon Schedule  ",
     {"12:00 pm :", "12:30 pm :", " 1:00 pm :", " 1:30 pm :", " 2:00 pm :", " 2:30 pm :"}},
    {key::kF5,
     "   Late Afternoon Schedule  ",
     {" 3:00 pm :", " 3:30 pm :", " 4:00 pm :", " 4:30 pm :", " 5:00 pm :", " 5:30 pm :"}},
    {key::kF6,
     "      Weekly Schedule       ",
     {"Monday   :", "Tuesday  :", "Wednesday:", "Thursday :", "Friday   :", "Saturday :"}},
}};

constexpr std::array<std::string_view, 14> kHelpLines{{
    "F2  - Early am format",
    "F3  - Late  am format",
    "F4  - Early pm format",
    "F5  - Late  pm format",
    "F6  - Weekly format",
    "F7  - Save and exit",
    "F8  - Clear this pad",
    "F9  - Print all notes",
    "F10 - Date/time stamp",
    "F12 - Network message",
    "PgUp- Previous pad",
    "PgDn- Next pad",
    "Esc - Exit no save",
    "\x11\xC4\xD9 - Save and exit",
}};

// The text has to be a std::string: a char added to a string literal would move the pointer
// instead of joining the two.
std::string between(char left, const std::string& text, char right) {
  return left + text + right;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and is not to be
// freed.
const Template* templateFor(int key) {
  for (const Template& t : kTemplates) {
    if (t.key == key) return &t;
  }
  return nullptr;
}

std::string templateTitle(const Template& t) {
  return notefile::kTemplateMark + std::string(t.title) + notefile::kTemplateMark;
}

// Exactly 30 characters with a two-digit pad number, so it fills the row: pad 3 gives "03 of 48
// PgDn=Next  PgUp=Prev".
std::string padLine(int pad) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", pad);
  return std::string(number) + " of 48  PgDn=Next  PgUp=Prev";
}

std::string keyLine() {
  return "Esc=Exit  [F1]=Help  " + std::string(kEnter) + "=Save";
}

void drawPadBox(Screen& s, int top, int left, int background, const NotePadText& text, int pad) {
  // Pads a short text and cuts a long one to 30 cells, which keeps the right border at left + 31.
  const auto fit = [](std::string t) {
    t.resize(kTextWidth, ' ');
    return t;
  };
  const std::string rule(kTextWidth, box::kHorizontal);
  s.color(0, background);
  s.printAt(top, left, between(box::kTopLeft, rule, box::kTopRight));
  s.printAt(top + kTitleRow, left, between(box::kVertical, fit(text.title), box::kVertical));
  s.printAt(top + 2, left, between(box::kLeftTee, rule, box::kRightTee));
  for (int i = 0; i < notefile::kLinesPerPad; ++i) {
    s.printAt(
        top + kFirstLineRow + i, left,
        between(box::kVertical, fit(text.lines[static_cast<std::size_t>(i)]), box::kVertical));
  }
  s.printAt(top + 9, left, between(box::kLeftTee, rule, box::kRightTee));
  s.printAt(top + kPadLineRow, left, between(box::kVertical, fit(padLine(pad)), box::kVertical));
  s.printAt(top + kKeyLineRow, left, between(box::kVertical, fit(keyLine()), box::kVertical));
  s.printAt(top + 12, left, between(box::kBottomLeft, rule, box::kBottomRight));
}

// Starts at left + 1 and leaves both borders alone. The line has 29 characters and is padded to
// 30, so nothing remains of a longer message shown there before.
void drawKeyLine(Screen& s, int top, int left, int background) {
  std::string line = keyLine();
  line.resize(kTextWidth, ' ');
  s.color(0, background);
  s.printAt(top + kKeyLineRow, left + 1, line);
}

void drawHelpBox(Screen& s) {
  // A shadow on the row above and down the column after the box, as the
  // calculator's.
  s.color(8, 0);
  // The shadow takes columns 53 to 77 of row 4 and column 77 of rows 5 to 22; the box itself
  // covers columns 52 to 76 of rows 5 to 23.
  s.printAt(kHelpTop, kHelpLeft + 1, std::string(25, box::kLowerHalfBlock));
  for (int r = kHelpTop + 1; r < kHelpBottom; ++r) {
    s.printAt(r, kHelpLeft + 25, std::string(1, box::kRightHalfBlock));
  }
  s.color(0, 7);
  drawBox(s, kHelpTop + 1, kHelpLeft, kHelpBottom, kHelpLeft + 24, BoxLine::Single);
  s.printAt(kHelpTop + 1, kHelpLeft + 3, " Note Pad Help Box ");
  // The 14 lines take rows 7 to 20. The longest has 21 characters and ends at column 74, inside
  // the border at column 76.
  int row = kHelpTop + 3;
  for (std::string_view line : kHelpLines) s.printAt(row++, kHelpLeft + 2, std::string(line));
}

}  // namespace korvu::notepad
