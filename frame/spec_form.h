// What the report specification screens share: each line's fields sit at
// a pointer column (from, thru, sort), the field two columns on, typed on
// the screen itself with the typing cell; the editing keys, the
// mm-dd-19yy date entry, a sort number no other line holds, and the
// messages they answer with.
#pragma once

#include <functional>
#include <string_view>

#include "frame/typing_cell.h"

namespace korvu {

class Frame;

namespace spec_form {
inline constexpr int kTone = 2000;
// Message records.
inline constexpr int kMsgLeftEnd = 1;
inline constexpr int kMsgFull = 2;
inline constexpr int kMsgKey = 3;
inline constexpr int kMsgChar = 4;
inline constexpr int kMsgRange = 5;
}  // namespace spec_form

// A screen's pointer columns and the two-digit-year rule its date fields
// complete the century by.
struct SpecFormLayout {
  int fromBase;
  int thruBase;
  int sortBase;
  int (*fullYear)(int yy);
};

class SpecForm {
 public:
  // The pointer and the cursor shown again.
  void showPrompt();

 protected:
  SpecForm(Frame& frame, int firstRow, SpecFormLayout layout)
      : frame_(frame),
        layout_(layout),
        row_(firstRow),
        base_(layout.fromBase),
        col_(layout.fromBase + 2) {}
  virtual ~SpecForm() = default;
  SpecForm(const SpecForm&) = delete;
  SpecForm& operator=(const SpecForm&) = delete;

  // The current field's width.
  virtual int width() const = 0;
  // Tab or Shift-Tab (`step` 1 or -1): the next or the previous field.
  virtual void tab(int step) = 0;
  // Down or Up (`step` 1 or -1).
  virtual void upDown(int step) = 0;
  // Tab, Shift-Tab, Down and Up moved the cursor: true; false for any
  // other key.
  bool offerMove(int k);
  bool inSort() const { return base_ == layout_.sortBase; }
  bool inThru() const { return base_ == layout_.thruBase; }
  int first() const { return base_ + 2; }
  int last() const { return first() + width() - 1; }

  void showCursor();
  void hideCursor();
  void message(int n);
  // `text` cut or blank-filled to `w` in the field at (row, base).
  void putField(int row, int base, int w, std::string_view text);
  void moveTo(int row, int base);
  // Up or Down: the same field `step` rows on, from the last row round to
  // the first and back.
  void moveRows(int step, int firstRow, int lastRow);
  // The first key typed in a field blanks it.
  void clearOnFirstKey();
  // `ch` at the cursor, which moves on; with Insert on and `shift` the
  // rest of the field moves right first.
  void putTyped(int ch, bool shift);
  // A key in a mm-dd-19yy field: a digit that can stand there is typed,
  // the dashes and the century supplied.
  void typeDate(int k);
  // Leaving a sort field: the number typed, or 0 when another line from
  // `firstRow` to `lastRow` has it (`priorityOf` a line's number).
  void settleSort(int firstRow, int lastRow, const std::function<double(int row)>& priorityOf);

  // The editing keys within the field.
  void backspace();
  void deleteChar();
  void clearToEnd();
  void cursorLeft();
  void cursorRight();
  void toFieldStart();

  void help(int topic);
  // Runs while a key is waited for: the clock and the key-state text.
  void idle();

  Frame& frame_;
  SpecFormLayout layout_;
  int row_;
  int base_;
  int col_;
  TypingCell cell_;
  bool done_ = false;
};

}  // namespace korvu
