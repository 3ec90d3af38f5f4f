/*
 * Asks for an account number on one screen row, with the digits held in the screen's cells until
 * Enter. account() runs the whole exchange: show() draws the prompt, type() collects the keys, and
 * refuse() starts the typing again when the number is out of range. show() must come first, since
 * it saves the cells that clear() puts back and sets the typing column. Esc clears the prompt by
 * itself, while after Enter it stays until the caller clears it.
 */
#include "account-lists/number_prompt.h"

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/record_file.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kLeftEndMessage = 1;
constexpr int kFullMessage = 2;
constexpr int kKeyMessage = 4;
constexpr int kBelowMessage = 16;
constexpr int kAboveMessage = 15;
constexpr int kStatusRow = 25;
constexpr int kStatusWidth = 50;

}  // namespace

void CoveredCells::save(const Screen& s, int row, int col, int width) {
  row_ = row;
  col_ = col;
  cells_.clear();
  // Stops at the right edge, so a width running past it saves fewer cells.
  for (int c = col; c < col + width && c <= Screen::kCols; ++c)
    cells_.push_back(s.cell(s.activePage(), row, c));
}

void CoveredCells::restore(Screen& s) const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    s.setCell(s.activePage(), row_, col_ + static_cast<int>(i), cells_[i]);
}

void NumberPrompt::show() {
  Screen& s = frame_.platform.screen;
  // Saved before anything is drawn, or clear() would put the prompt itself back. Only the cells
  // from escCol for escWidth return, so that span has to cover the prompt, pointer and digits.
  covered_.save(s, layout_.row, layout_.escCol, layout_.escWidth);
  s.color(7, 0);
  s.printAt(layout_.row, first(), std::string(kDigits, ' '));
  s.color(frame_.context.screenColor(), 0);
  s.printAt(layout_.row, layout_.col, layout_.prompt);
  frame_.platform.sound.tone(kTone, 1);
  PTRMARK(frame_, layout_.row, layout_.pointerCol);
  col_ = first();
}

std::optional<std::string> NumberPrompt::type() {
  Platform& p = frame_.platform;
  Screen& s = p.screen;
  for (;;) {
    s.locate(layout_.row, col_);
    s.setCursorVisible(true);
    const int k = key();
    s.color(7, 0);
    s.printAt(kStatusRow, 2, std::string(kStatusWidth, ' '));
    if (k >= '0' && k <= '9') {
      // The column may stand one past the last digit: with first() at 30 the digits fill 30 to 34
      // and col_ reaches 35. Backspace from there removes the fifth digit.
      if (col_ >= first() + kDigits) {
        MSGLINE(frame_, kFullMessage);
        continue;
      }
      s.color(7, 0);
      s.printAt(layout_.row, col_, std::string(1, static_cast<char>(k)));
      ++col_;
      continue;
    }
    switch (k) {
      case key::kBackspace:
        if (col_ == first()) {
          MSGLINE(frame_, kLeftEndMessage);
          break;
        }
        --col_;
        s.color(7, 0);
        s.printAt(layout_.row, col_, " ");
        break;
      case key::kEnter:
        s.setCursorVisible(false);
        // Unused columns come back as blanks, so 12 is returned followed by three of them.
        return s.span(layout_.row, first(), first() + kDigits - 1);
      case key::kEsc:
        s.setCursorVisible(false);
        clear();
        return std::nullopt;
      case key::kIns:
        break;
      default:
        MSGLINE(frame_, kKeyMessage);
    }
  }
}

int NumberPrompt::key() {
  if (nextKey_) return nextKey_();
  return waitFormKey(frame_);
}

std::optional<NumberPrompt::Account> NumberPrompt::account(long count) {
  show();
  for (;;) {
    const std::optional<std::string> t = type();
    if (!t) return std::nullopt;
    erasePointer();
    // A blank entry reads as 0 and is refused as below 1.
    const long n = basic::recordNumberOf(basic::val(*t));
    if (const int refusal = accountNumberRefusal(n, count)) {
      refuse(refusal);
      continue;
    }
    return Account{n, *t};
  }
}

void NumberPrompt::refuse(int msgno) {
  Screen& s = frame_.platform.screen;
  MSGLINE(frame_, msgno);
  s.color(7, 0);
  s.printAt(layout_.row, first(), std::string(kDigits, ' '));
  PTRMARK(frame_, layout_.row, layout_.pointerCol);
  col_ = first();
}

void NumberPrompt::erasePointer() {
  PTRERASE(frame_, layout_.row, layout_.pointerCol);
}

long lockedCount(Frame& frame, const RecordFile& accounts) {
  long count = 0;
  // Held until the function returns, so the count is read while the lock is in force.
  MessageLock lock(frame, mesrec::kUpdateLock);
  frame.guard([&] { count = accounts.count(); });
  return count;
}

void NumberPrompt::clear() {
  covered_.restore(frame_.platform.screen);
}

// With a count of 0 no number is accepted: 0 gives the first message and 1 the second.
int accountNumberRefusal(long number, long count) {
  if (number < 1) return kBelowMessage;
  if (number > count) return kAboveMessage;
  return 0;
}

}  // namespace korvu
