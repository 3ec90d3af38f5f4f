// DEFACCT: the default ledger account of each account entry field of the
// cash journals, kept in "KORVUDFT.DTA" (DFTREC). A field left empty gets
// the saved default (or the table's, when none was saved); Alt-G on a
// field saves its account, within the field's range.
//
// Slots by program code, field row and field column (the pointer's column,
// one left of the first typed character):
//
//   code  row           column  slot       saved range   default
//   48    10            4       1          1100-1199     1100
//   47    12 14 .. 20   4       2 4 .. 10  1000-1199     1000
//   47    12 14 .. 20   35      3 5 .. 11  1000-1199     1100
//   51    7             38      12         1100-1199     1100
//
// The file is opened for each call and closed after it; a save is one
// record write, made without a lock.
#pragma once

#include <optional>
#include <string>

namespace korvu {

class Frame;

inline constexpr int kRecall = 0;
inline constexpr int kSave = 1;

struct DefaultSlot {
  int slot;
  long low;
  long high;
  const char* fallback;  // the default of a slot never saved
};
// The slot of a field; nothing for a field outside the table.
std::optional<DefaultSlot> defaultSlotOf(int program, int row, int col);

// Mode 0 (kRecall): `account` becomes the field's default. Any other mode
// saves `account` (its typing mark "_" and blanks removed) when it is in
// the field's range, showing the outcome at (showRow, showCol). A field
// outside the table changes nothing.
void DEFACCT(Frame& frame, int program, int row, int col, int mode, int showRow, int showCol,
             std::string& account);

}  // namespace korvu
