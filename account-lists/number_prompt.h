// The account number prompt of the consignor and vendor history reports:
//
//   the prompt text at (row, col) in SCRCOLOR with a 2000 Hz tone, the
//   pointer (PTRMARK) at `pointerCol`, five digits typed in white from the
//   column after it
//
// Keys (the clock and KEYSTAT run while none is pending; each key blanks
// 50 columns of row 25 from column 2): a digit is shown and the cursor
// advances (past the fifth column message 2); Backspace moves back and
// blanks (at the first column message 1); Esc clears `escWidth` columns of
// the row from `escCol` and gives nothing; Ins does nothing; any other key
// but Enter gives message 4. Enter gives the five columns as typed.
//
// Clearing puts back what the prompt covered: the report menus' frame
// runs along row 23, and a prompt there must not leave a gap in it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace korvu {

class Frame;
class RecordFile;

// The cells of one row that a prompt covers, to put back when it goes.
class CoveredCells {
 public:
  void save(const Screen& s, int row, int col, int width);
  void restore(Screen& s) const;
  bool saved() const { return !cells_.empty(); }

 private:
  int row_ = 0;
  int col_ = 0;
  std::vector<Cell> cells_;
};

struct NumberPromptLayout {
  int row = 0;
  int col = 0;
  std::string_view prompt;
  int pointerCol = 0;
  int escCol = 0;
  int escWidth = 0;
};

class NumberPrompt {
 public:
  static constexpr int kDigits = 5;

  // Keys come from `nextKey` when given, otherwise from the keyboard with
  // the clock and KEYSTAT running.
  NumberPrompt(Frame& frame, const NumberPromptLayout& layout, std::function<int()> nextKey = {})
      : frame_(frame), layout_(layout), nextKey_(std::move(nextKey)) {}

  struct Account {
    long number = 0;
    std::string typed;  // the five columns as typed
  };

  // The prompt, the tone and the pointer; typing starts at the first column.
  void show();
  // Keys until Enter (the five columns as typed) or Esc (nothing).
  std::optional<std::string> type();
  // The prompt shown and keys until a number from 1 to `count` is entered
  // (others refused) or Esc.
  std::optional<Account> account(long count);
  // A refused number: the message, the field blanked, the pointer back and
  // typing from the first column again.
  void refuse(int msgno);
  void erasePointer();
  // The row as it was before the prompt, from `escCol` for `escWidth`.
  void clear();

 private:
  int first() const { return layout_.pointerCol + 1; }

  Frame& frame_;
  int key();

  NumberPromptLayout layout_;
  std::function<int()> nextKey_;
  int col_ = 0;
  CoveredCells covered_;
};

// The record count of an account file, taken under lock 100 on a network.
long lockedCount(Frame& frame, const RecordFile& accounts);

// The refusal of an account number: message 16 below 1, 15 above the
// count, 0 when it names an account.
int accountNumberRefusal(long number, long count);

}  // namespace korvu
