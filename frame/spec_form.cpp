/*
 * Edits report specification fields directly on the screen: the typed text lives there, while the
 * object keeps the row, the pointer column and the cursor column. Editing steps read characters
 * back, rewrite them and move col_, taking the typing cell off before they write and showing it
 * again afterwards. The cursor may stand one column past last(), which means the field is full.
 * Derived screens supply the field width and the moves between fields.
 */
#include "frame/spec_form.h"

#include <string>

#include "frame/frame.h"
#include "frame/help_notes.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"

namespace korvu {

using namespace spec_form;

void SpecForm::showPrompt() {
  PTRMARK(frame_, row_, base_);
  showCursor();
}

void SpecForm::showCursor() {
  cell_.show(frame_.platform.screen, row_, col_);
}

void SpecForm::hideCursor() {
  cell_.hide(frame_.platform.screen);
}

void SpecForm::message(int n) {
  MSGLINE(frame_, n);
}

void SpecForm::putField(int row, int base, int w, std::string_view text) {
  putFieldText(frame_.platform.screen, row, base + 2, w, text);
}

void SpecForm::moveTo(int row, int base) {
  row_ = row;
  base_ = base;
  col_ = first();
  showPrompt();
}

bool SpecForm::offerMove(int k) {
  switch (k) {
    case key::kTab:
      tab(1);
      return true;
    case key::kShiftTab:
      tab(-1);
      return true;
    case key::kDown:
      upDown(1);
      return true;
    case key::kUp:
      upDown(-1);
      return true;
    default:
      return false;
  }
}

void SpecForm::moveRows(int step, int firstRow, int lastRow) {
  int r = row_ + step;
  // With rows 5 to 9, Down from 9 gives 10 and wraps to 5; Up from 5 gives 4 and wraps to 9.
  if (r > lastRow) r = firstRow;
  if (r < firstRow) r = lastRow;
  moveTo(r, base_);
}

void SpecForm::clearOnFirstKey() {
  // Standing in the first column is what counts as the first key, so going back there and typing
  // blanks the field again.
  if (col_ != first()) return;
  hideCursor();
  putField(row_, base_, width(), "");
}

void SpecForm::putTyped(int ch, bool shift) {
  Screen& s = frame_.platform.screen;
  hideCursor();
  s.color(7, 0);
  if (frame_.insflag && shift) {
    // Reading stops at last() - 1, so the character in the last column drops out instead of
    // spilling past the field. With the cursor in the last column the range is empty and nothing
    // moves.
    const std::string rest = FNSCRSTR(s, row_, col_, last() - 1);
    s.printAt(row_, col_ + 1, rest);
  }
  s.printAt(row_, col_, std::string(1, static_cast<char>(ch)));
  ++col_;
  showCursor();
}

void SpecForm::typeDate(int k) {
  Screen& s = frame_.platform.screen;
  if (k < '0' || k > '9') return message(kMsgChar);
  const int rel = col_ - first();  // 0..9 of mm-dd-19yy
  const int d = k - '0';
  // The range checks come before the field is blanked, so a refused first digit leaves the old
  // date standing.
  if (rel == 0 && d > 1) return message(kMsgRange);
  if (rel == 3 && d > 3) return message(kMsgRange);
  // The character left of the cursor matters only at offsets 1 and 4, where it is the tens digit:
  // 1 followed by 3 makes 13 and is refused as a month.
  const int prev = static_cast<int>(basic::val(FNSCRSTR(s, row_, col_ - 1, col_ - 1)));
  if (rel == 1 && prev * 10 + d > 12) return message(kMsgRange);
  if (rel == 4 && prev * 10 + d > 31) return message(kMsgRange);
  clearOnFirstKey();
  hideCursor();
  s.color(7, 0);
  const std::string c(1, static_cast<char>(k));
  if (rel == 1) {
    s.printAt(row_, col_, c + "-");
    col_ += 2;
  } else if (rel == 4) {
    s.printAt(row_, col_, c + "-19");
    // The digit, the dash and "19" fill offsets 4 to 7, which puts the cursor on the first year
    // digit at offset 8.
    col_ += 4;
  } else {
    s.printAt(row_, col_, c);
    ++col_;
  }
  // rel still holds the offset from before the step, so both year digits are on the screen by now.
  // A full year of 2005 puts "20" over the "19".
  if (rel == 9) {
    // The century the entry supplies follows the two-digit-year rule.
    const int yy = static_cast<int>(basic::val(FNSCRSTR(s, row_, first() + 8, first() + 9)));
    s.printAt(row_, first() + 6, std::to_string(layout_.fullYear(yy) / 100));
  }
  showCursor();
}

void SpecForm::settleSort(int firstRow, int lastRow,
                          const std::function<double(int row)>& priorityOf) {
  Screen& s = frame_.platform.screen;
  int n = static_cast<int>(basic::val(FNSCRNUM(s, row_, first(), first() + 1)));
  if (n != 0) {
    for (int r = firstRow; r <= lastRow; ++r) {
      // The line's own row is left out because it could match itself. If another line holds 3, a
      // typed 3 becomes 0; zeros are not compared, so several lines may hold 0.
      if (r != row_ && priorityOf(r) == n) n = 0;
    }
  }
  putField(row_, base_, 2, basic::printUsing("##", n));
}

void SpecForm::backspace() {
  Screen& s = frame_.platform.screen;
  if (col_ == first()) return message(kMsgLeftEnd);
  hideCursor();
  --col_;
  s.color(7, 0);
  // The cell stepped onto is blanked, and the text to its right stays where it is.
  s.printAt(row_, col_, " ");
  showCursor();
}

void SpecForm::deleteChar() {
  Screen& s = frame_.platform.screen;
  if (col_ > last()) return;
  hideCursor();
  s.color(7, 0);
  // The tail moves one column left and the added blank fills the last column, so nothing beyond
  // the field shifts.
  s.printAt(row_, col_, FNSCRSTR(s, row_, col_ + 1, last()) + " ");
  showCursor();
}

void SpecForm::clearToEnd() {
  Screen& s = frame_.platform.screen;
  hideCursor();
  s.color(7, 0);
  if (col_ <= last()) {
    s.printAt(row_, col_, std::string(static_cast<std::size_t>(last() - col_ + 1), ' '));
  }
  showCursor();
}

void SpecForm::cursorLeft() {
  if (col_ == first()) return message(kMsgLeftEnd);
  hideCursor();
  --col_;
  showCursor();
}

void SpecForm::cursorRight() {
  if (col_ > last()) return message(kMsgFull);
  hideCursor();
  ++col_;
  showCursor();
}

void SpecForm::toFieldStart() {
  hideCursor();
  col_ = first();
  showCursor();
}

void SpecForm::help(int topic) {
  HelpCall call;
  call.topic = topic;
  FKEYNOTES(frame_, HelpBox::Current, call);
}

void SpecForm::idle() {
  formIdle(frame_);
}

}  // namespace korvu
