/*
 * Runs a two-field number editor on the menu screen, with the screen itself as the edit buffer:
 * digits go straight to the cells and are read back as numbers when a field is left or Enter is
 * pressed. run() waits for keys and sends them to small handlers; row_ and col_ are the state the
 * handlers share, and enter() moves them to a field. The result is an optional, empty after Esc.
 */
#include "labels/account_range.h"

#include <string>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"

namespace korvu {

namespace {

constexpr int kStartRow = 21;
constexpr int kEndRow = 22;
constexpr int kTextCol = 28;
constexpr int kPointerCol = 44;
constexpr int kFirstDigit = 47;
constexpr int kLastDigit = 51;
// 51 - 47 + 1 = 5, which has to match the five places of the "#####" picture in showNumber.
constexpr int kDigits = kLastDigit - kFirstDigit + 1;

constexpr int kStartOfField = 1;
constexpr int kEndOfField = 2;
constexpr int kNotNumeric = 4;
constexpr int kEndBeforeStart = 15;
constexpr int kTone = 2000;

class RangeEntry {
 public:
  RangeEntry(Frame& frame, long count) : frame_(frame), s_(frame.platform.screen), count_(count) {}

  std::optional<AccountRange> run() {
    blankRows(25, 30);
    s_.color(frame_.context.screenColor(), 0);
    s_.printAt(kStartRow, kTextCol, "  Enter Start #           ");
    s_.printAt(kEndRow, kTextCol, "  Enter End   #           ");
    frame_.platform.sound.tone(kTone, 1);
    enter(kStartRow);
    for (;;) {
      s_.locate(row_, col_);
      s_.setCursorVisible(true);
      const int k = frame_.platform.keyboard.wait(frame_.idle);
      showMessageText(frame_, "");
      switch (k) {
        case key::kEsc:
          s_.setCursorVisible(false);
          blankRows(kTextCol, 36);
          return std::nullopt;
        case key::kIns:
          break;
        case key::kBackspace:
          backspace();
          break;
        case key::kTab:
        case key::kShiftTab:
        case key::kUp:
        case key::kDown:
          // The check comes first because enter changes row_, and it is the field being left that
          // must be read.
          checkField(row_);
          enter(row_ == kStartRow ? kEndRow : kStartRow);
          break;
        case key::kEnter:
          if (auto range = accept()) {
            s_.setCursorVisible(false);
            return range;
          }
          break;
        default:
          if (k >= '0' && k <= '9') {
            typed(static_cast<char>(k));
          } else {
            MSGLINE(frame_, kNotNumeric);
          }
      }
    }
  }

 private:
  void blankRows(int col, int width) {
    s_.color(7, 0);
    const std::string blanks(static_cast<std::size_t>(width), ' ');
    s_.printAt(kStartRow, col, blanks);
    s_.printAt(kEndRow, col, blanks);
  }

  void enter(int row) {
    // Needs row_ while it still names the old field; once row_ is set, the old pointer could not
    // be found.
    PTRERASE(frame_, row_, kPointerCol);
    row_ = row;
    col_ = kFirstDigit;
    PTRMARK(frame_, row_, kPointerCol);
  }

  void show(int row, int col, const std::string& t) {
    s_.color(7, 0);
    s_.printAt(row, col, t);
  }

  void typed(char digit) {
    if (col_ > kLastDigit) {
      MSGLINE(frame_, kEndOfField);
      return;
    }
    // A first digit replaces the old number instead of mixing with it: a 2 typed over 10 leaves
    // just 2.
    if (col_ == kFirstDigit) show(row_, kFirstDigit, std::string(kDigits, ' '));
    show(row_, col_, std::string(1, digit));
    ++col_;
  }

  void backspace() {
    if (col_ <= kFirstDigit) {
      MSGLINE(frame_, kStartOfField);
      return;
    }
    --col_;
    show(row_, col_, " ");
  }

  long typedNumber(int row) const {
    return basic::recordNumberOf(basic::val(FNSCRSTR(s_, row, kFirstDigit, kLastDigit)));
  }

  void showNumber(int row, long n) {
    show(row, kFirstDigit, basic::printUsing("#####", static_cast<double>(n)));
  }

  // Tab and the arrows: the field kept to 1 to the count.
  long checkField(int row) {
    long n = typedNumber(row);
    // A blank end reads as less than 1, so with 12 accounts it becomes 12, as does 99.
    if (n < 1) n = row == kStartRow ? 1 : count_;
    if (n > count_) n = count_;
    showNumber(row, n);
    return n;
  }

  std::optional<AccountRange> accept() {
    AccountRange r{typedNumber(kStartRow), typedNumber(kEndRow)};
    if (r.start < 1) r.start = 1;
    // A blank end is not filled in here as it is by Tab: it stays below 1 and is refused. With 12
    // accounts a start of 13 is refused too, since the end is at most 12.
    if (r.end > count_) r.end = count_;
    showNumber(kStartRow, r.start);
    showNumber(kEndRow, r.end);
    if (r.end < r.start) {
      enter(kEndRow);
      show(kEndRow, kFirstDigit, std::string(kDigits, ' '));
      MSGLINE(frame_, kEndBeforeStart);
      return std::nullopt;
    }
    return r;
  }

  Frame& frame_;
  Screen& s_;
  long count_;
  int row_ = kStartRow;
  // Runs from 47 to 52; 52 means five digits are in and the next one is refused.
  int col_ = kFirstDigit;
};

}  // namespace

std::optional<AccountRange> accountRangeEntry(Frame& frame, long count) {
  RangeEntry entry(frame, count);
  return entry.run();
}

}  // namespace korvu
