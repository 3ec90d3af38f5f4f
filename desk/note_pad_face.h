// The note pad's screen, laid out in one place: the pad box (32 columns,
// 13 rows from its origin), its help box (rows 4 to 23, columns 52 to 78)
// and the five schedule templates.
//
//   row +0   top border
//   row +1   the title between vertical bars
//   row +2   separator
//   rows +3 to +8   the six text lines
//   row +9   separator
//   row +10  "01 of 48  PgDn=Next  PgUp=Prev"
//   row +11  "Esc=Exit  [F1]=Help  " Enter "=Save"
//   row +12  bottom border
//
// Text columns are left + 1 to left + 30; text is black on the pad's
// background colour.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "desk/note_file.h"
#include "platform/screen.h"

namespace korvu::notepad {

inline constexpr int kTitleRow = 1;  // rows from the origin
inline constexpr int kFirstLineRow = 3;
inline constexpr int kPadLineRow = 10;
inline constexpr int kKeyLineRow = 11;
inline constexpr int kTextWidth = 30;
inline constexpr int kTemplateMargin = 11;  // columns from the left edge

// The help box's area.
inline constexpr int kHelpTop = 4;
inline constexpr int kHelpLeft = 52;
inline constexpr int kHelpBottom = 23;
inline constexpr int kHelpRight = 78;

struct Template {
  int key;
  std::string_view title;  // 28 characters between two of code 1
  std::array<std::string_view, notefile::kLinesPerPad> labels;  // 10 characters each
};
// F2 to F6; nothing for other keys.
const Template* templateFor(int key);
// The template's title line, 30 characters.
std::string templateTitle(const Template& t);

// "nn of 48  PgDn=Next  PgUp=Prev"
std::string padLine(int pad);
std::string keyLine();

// The pad box with its title and lines, in black on `background`.
void drawPadBox(Screen& screen, int top, int left, int background, const NotePadText& text,
                int pad);
void drawKeyLine(Screen& screen, int top, int left, int background);
// The help box and its shadow.
void drawHelpBox(Screen& screen);

}  // namespace korvu::notepad
