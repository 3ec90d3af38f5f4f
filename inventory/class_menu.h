// CLASSMENU: the Item Class Selection Menu. A framed list of ten classes
// of "KORVUCLS.DTA" at a time (LISTBOX), paged with the cursor keys, in
// which the operator names or renames a class and picks one.
//
//   row  5      box top (columns 24 to 57, black on white)
//   row  6      "Item Class Selection Menu "
//   row  8      "( s thru s+9 )"
//   rows 10-19  the classes: numbers in columns 28-30, names in 33-52
//   rows 21-22  the key help
//   row 23      box bottom
//
// The bar (columns 26-52 of its row, bright white on black) starts on row
// 10. Enter on a class names it when it is unassigned or the mode is 2,
// and otherwise picks it; Enter after naming writes the name and picks the
// class, or, with the name blanked, makes the class unassigned again and
// stays in the menu. Esc and F1 leave without a choice.
//
// While the menu waits the status line runs: the header clock at row 3
// (columns 57 and 66) and the key-state text at row 25, column 61; the
// keyboard flags go into the caller's keyboard-state variable, whose
// Insert bit decides insert or overwrite while a name is typed.
#pragma once

#include <cstdint>

namespace korvu {

class DayWatch;
class Frame;
class RecordFile;

struct ClassMenuCall {
  int first = 1;        // the first class to show (0 is taken as 1)
  int mode = 2;         // 2: every name may be edited; else only unassigned ones
  bool chosen = false;  // set when a class was picked (not on Esc or F1)
  int classNumber = 0;  // the class picked
};

// The first class of the page before `first` (PgUp: below 1 it is 990)
// and after it (PgDn: 999 or more is 1), a hundred before (Left: below 1,
// plus 1000) and after (Right: above 990 it is 1).
int classPageUp(int first);
int classPageDown(int first);
int classHundredBack(int first);
int classHundredOn(int first);

// `classes` is the class file (channel 51); an empty one is laid out with
// 999 unassigned classes first. Names are written under lock 100 on a
// network.
void CLASSMENU(Frame& frame, RecordFile& classes, DayWatch& watch, std::uint8_t& keyboardState,
               ClassMenuCall& call);

}  // namespace korvu
