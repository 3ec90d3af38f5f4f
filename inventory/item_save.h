// The item save: Enter on the item form (on any row but the item-number
// part of row 5) checks the form, asks "Is Data Correct ?", writes the
// item record, records the quantity change in the purchase history, brings
// the stock keys up to date, offers a consigned item's intake receipt and
// then the next item or the way back.
//
// The checks, in order; the first that fails stops the save with the
// pointer on its row and nothing written:
//
//   1. on row 6, the class exit runs first
//   2. a key with no item number and a quantity above 1    row 14
//   3. an item number above the record count                row 6 (number blanked)
//   4. row 5 not holding the item its selection loaded      row 5
//   5. the prices redrawn with no current field, the blank defaults written
//   6. the required fields (message 8): the topmost failing row wins
//   7. a regular price of 0 (message 8)                     row 22, OUT column
//   8. the confirmation: anything but Y, y or Enter goes back to editing
//
// The write. The point of sale and other stations change the same record
// (on hand, sales figures, status), so under lock record 100 the save
// reads record n again, lays the fields the form owns over those fresh
// bytes and sets on hand to the fresh value plus the form's change. Still
// under the lock, before anything is written, the stock key is checked
// again: a key another item took meanwhile refuses the save with
// "Duplicate Stock Keys Not Allowed". Then ADDHIST (its own lock 100 only
// counts up), the record, the default keys of items missing from
// "KORVUIDK.DTA", and the key change (the new key inserted first).
#pragma once

#include <optional>

namespace korvu {

class Frame;
class ItemForm;
class RecordFile;
class Screen;

// Where a failed check leaves the operator: the message record shown and
// the field the pointer goes to.
struct SaveStop {
  int message = 8;
  int row = 0;
  int fieldStart = 23;
  int col = 24;
  bool operator==(const SaveStop&) const = default;
};

// Checks 6 and 7 on the form as the screen shows it (after the defaults):
// nothing when the form may be saved.
std::optional<SaveStop> missingRequiredField(const Screen& screen, bool consignment);

// The save as the form's Enter runs it.
void saveItem(ItemForm& form);

// Under lock 100: a save another station left cut short (its rollback
// journal is there) is rolled back, so that no item shows a record whose
// history entry never landed. Run when the form opens and by every save.
void rollBackInterruptedSave(Frame& frame, RecordFile& inventory);

}  // namespace korvu
