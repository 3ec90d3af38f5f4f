/*
 * Asks for an amount and a date in a small box on the screen, checks them, and posts them to an
 * account, the payables header and one new payables item. The screen cells are the only store of
 * what is typed: Box writes into them key by key and reads them back to check and to return. Box
 * itself writes no record; postPayeeOpeningBalance takes its result later and does the reading,
 * summing and writing under a lock. The posting relies on a date that validPayeeAgeDate has
 * passed.
 */
#include "suppliers/opening_balance.h"

#include <cmath>
#include <optional>
#include <string>

#include "frame/box_drawing.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/money.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/append.h"
#include "records/numeric_text.h"
#include "records/payables.h"
#include "records/supplier.h"
#include "records/two_digit_year.h"
#include "suppliers/payee_kind.h"

namespace korvu {

namespace {

constexpr int kTop = 16, kLeft = 41, kBottom = 21, kRight = 76;
constexpr int kAmountRow = 18, kDateRow = 20;
constexpr int kFieldCol = 64, kFieldEnd = 73;
constexpr const char* kAmountMask = "###,###.##";
constexpr double kAmountLimit = 1000000;

constexpr int kStartOfField = 1, kEndOfField = 2, kInvalidKey = 3, kPosting = 7;
constexpr int kTooHigh = 15, kTooLow = 16;

constexpr const char* kTooLargeText = "SYSXXX:Amount must be below 1,000,000.00";
constexpr const char* kNotPostedText = "SYSXXX:Total would not fit - balance not posted";
constexpr const char* kPressKeyText = "SYSXXX:Press any key to continue...";

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int number(const std::string& text) {
  return static_cast<int>(basic::val(text));
}

struct Date {
  int month, day, year;
};

// Looks at the eight digit places only; the separators at index 2 and 5 are not examined, and
// ranges are left to validPayeeAgeDate. So 02-30-1999 gives month 2, day 30, year 1999, while a
// blank in a digit place gives nothing.
std::optional<Date> parseDate(const std::string& d) {
  if (d.size() < 10) return std::nullopt;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (d[i] < '0' || d[i] > '9') return std::nullopt;
  }
  return Date{number(d.substr(0, 2)), number(d.substr(3, 2)), number(d.substr(6, 4))};
}

class Box {
 public:
  Box(Frame& frame, const PayeeKind& kind, const std::function<void()>& idle)
      : frame_(frame), s_(frame.platform.screen), kind_(kind), idle_(idle) {}

  PayeeOpeningBalance run();

 private:
  void draw();
  void showAmount(double value);
  void markCursor();
  void pointerTo(int row);
  bool acceptAmount();
  bool acceptDate();
  void type(char c);
  void refuseDate(int msgno);

  Frame& frame_;
  Screen& s_;
  const PayeeKind& kind_;
  const std::function<void()>& idle_;
  // The row is always one of the two field rows. The column runs from 64 to 74, where 74 means the
  // field is full and type() refuses more.
  int row_ = kAmountRow;
  int col_ = kFieldCol;
};

void Box::draw() {
  s_.color(0, 7);
  drawBox(s_, kTop, kLeft, kBottom, kRight, BoxLine::Single);
  for (int r = kTop + 1; r < kBottom; ++r) s_.printAt(r, kLeft + 1, std::string(34, ' '));
  s_.printAt(kTop, kRight - 22, " Pre-System Activity ");
  s_.printAt(kAmountRow, 43, "Invoice/Bal Fwd Amt");
  s_.printAt(kDateRow, 43, "Age above amt as of");
  s_.color(8, 8);
  s_.printAt(kTop - 1, kLeft + 1, std::string(36, '\xDC'));
  for (int r = kTop; r < kBottom; ++r) s_.printAt(r, kRight + 1, "\xDB");
  showAmount(0);
  s_.color(7, 0);
  s_.printAt(kDateRow, 62, "  " + frame_.platform.clock.dateText());
  s_.color(31, 0);
  s_.printAt(kAmountRow, 62, std::string(" ") + box::kPointer);
}

void Box::showAmount(double value) {
  s_.color(7, 0);
  s_.printAt(kAmountRow, kFieldCol, basic::printUsing(kAmountMask, value) + " ");
}

// Only a blank cell gets the underscore, so a typed character under the cursor stays readable.
// run() blanks the mark again before it acts on the key, or the field would be read with it.
void Box::markCursor() {
  s_.color(23, 0);
  if (s_.charAt(row_, col_) == ' ') s_.printAt(row_, col_, "_");
  s_.color(7, 0);
  s_.locate(row_, col_);
}

void Box::pointerTo(int row) {
  s_.color(7, 0);
  s_.printAt(kAmountRow, 62, "  ");
  s_.printAt(kDateRow, 62, "  ");
  s_.printAt(kAmountRow, 63, "$");
  s_.color(31, 0);
  s_.printAt(row, 63, std::string(1, box::kPointer));
  row_ = row;
  col_ = kFieldCol;
}

// Checks the amount and prints it back through the mask, so 1234.5 becomes 1,234.50. A refusal
// leaves the typed figure on the screen with the cursor at its start, where the next character
// typed clears it.
bool Box::acceptAmount() {
  const double value = basic::val(FNSCRNUM(s_, kAmountRow, kFieldCol, kFieldEnd));
  if (std::fabs(value) >= kAmountLimit) {
    // Refused whole: a figure cut to its field would be a wrong one.
    showMessageText(frame_, kTooLargeText);
    col_ = kFieldCol;
    return false;
  }
  showAmount(value);
  return true;
}

// Empties the field, and acceptDate fills an empty field with today, so pressing Enter again after
// a refusal takes today's date.
void Box::refuseDate(int msgno) {
  MSGLINE(frame_, msgno);
  s_.color(7, 0);
  s_.printAt(kDateRow, kFieldCol, std::string(11, ' '));
  col_ = kFieldCol;
}

// Completes the date on the screen before checking it. An empty field becomes today; 03-15-
// followed by four blanks gets the current year; two year digits alone go through fullYear.
bool Box::acceptDate() {
  s_.color(7, 0);
  s_.printAt(kDateRow, 63, " ");
  col_ = kFieldCol;
  const std::string today = frame_.platform.clock.dateText();
  if (s_.charAt(kDateRow, kFieldCol) == ' ' || s_.charAt(kDateRow, kFieldCol) == '_') {
    s_.printAt(kDateRow, kFieldCol, today);
  }
  // A two-digit year becomes four digits by the shared rule; no year at
  // all is this year.
  const std::string yy = s_.span(kDateRow, 70, 71);
  const std::string rest = s_.span(kDateRow, 72, 73);
  if (rest.find_first_not_of(" _") == std::string::npos && yy[0] >= '0' && yy[0] <= '9' &&
      yy[1] >= '0' && yy[1] <= '9') {
    s_.printAt(kDateRow, 70, std::to_string(fullYear(number(yy))));
  }
  // Comes after the two-digit step: a year completed there has filled column 73, so this one
  // leaves it alone. Index 5 of today's text is its second separator, which belongs in column 69.
  if (s_.charAt(kDateRow, kFieldEnd) == ' ' || s_.charAt(kDateRow, kFieldEnd) == '_') {
    s_.printAt(kDateRow, 69, today.substr(5));
  }
  bool high = false;
  if (!validPayeeAgeDate(s_.span(kDateRow, kFieldCol, kFieldEnd), high)) {
    refuseDate(high ? kTooHigh : kTooLow);
    return false;
  }
  return true;
}

void Box::type(char c) {
  // A character typed in the first column replaces the whole field. The blanking comes before the
  // test for a second period, so a period can start a new amount even while 0.00 is shown.
  if (col_ == kFieldCol) {
    s_.color(7, 0);
    s_.printAt(row_, kFieldCol, std::string(10, ' '));
  }
  if (col_ > kFieldEnd) {
    MSGLINE(frame_, kEndOfField);
    return;
  }
  if (row_ == kAmountRow && c == '.' &&
      s_.span(kAmountRow, kFieldCol, kFieldEnd).find('.') != std::string::npos) {
    MSGLINE(frame_, kInvalidKey);
    return;
  }
  s_.color(7, 0);
  // Puts the separators in by itself: typing 0315 fills columns 64, 65, 67 and 68, with dashes in
  // 66 and 69. The call before the character is for a cursor that Backspace has brought back onto
  // a separator column.
  auto fill = [&] {
    if (row_ != kDateRow) return;
    if (col_ == 66 || col_ == 69) {
      s_.printAt(kDateRow, col_, "-");
      ++col_;
    }
  };
  fill();
  s_.printAt(row_, col_, std::string(1, c));
  ++col_;
  fill();
}

PayeeOpeningBalance Box::run() {
  frame_.platform.sound.tone(2000, 1);
  draw();
  row_ = kAmountRow;
  col_ = kFieldCol;
  for (;;) {
    markCursor();
    const int k = frame_.platform.keyboard.wait(idle_);
    s_.color(7, 0);
    if (s_.charAt(row_, col_) == '_') s_.printAt(row_, col_, " ");
    s_.printAt(kind_.messageRow, 1, std::string(55, ' '));
    if (k == key::kEsc) {
      frame_.goBack();
    } else if (k == key::kCtrlHome) {
      frame_.ctrlHome();
    } else if (k == key::kEnter) {
      // Enter checks both fields wherever the cursor stands, the amount first. The cursor goes to
      // the date row before the date is checked, so a refused date is corrected in place.
      if (!acceptAmount()) {
        pointerTo(kAmountRow);
        continue;
      }
      pointerTo(kDateRow);
      if (acceptDate()) break;
    } else if (k == key::kTab || k == key::kShiftTab || k == key::kUp || k == key::kDown) {
      if (row_ == kAmountRow) {
        if (acceptAmount()) pointerTo(kDateRow);
      } else if (acceptDate()) {
        pointerTo(kAmountRow);
      } else {
        pointerTo(kDateRow);
      }
    } else if (k == key::kBackspace || k == key::kLeft) {
      if (col_ == kFieldCol) {
        MSGLINE(frame_, kStartOfField);
      } else {
        --col_;
        s_.printAt(row_, col_, " ");
      }
    } else if (k == key::kRight || k == key::kIns) {
      // Nothing.
    } else if ((k >= '0' && k <= '9') || k == '-' || (k == '.' && row_ == kAmountRow)) {
      type(static_cast<char>(k));
    } else {
      MSGLINE(frame_, kInvalidKey);
    }
  }
  PayeeOpeningBalance b;
  b.amount = FNSCRNUM(s_, kAmountRow, kFieldCol, kFieldEnd);
  b.date = s_.span(kDateRow, kFieldCol, kFieldEnd);
  s_.locate(9, 19);
  return b;
}

// The A/P total box on rows 7 to 10 with the header's total.
void showPayablesTotal(Screen& s, double total) {
  s.color(0, 7);
  s.printAt(7, 49, "\xDA" + std::string(13, '\xC4') + "\xBF");
  s.printAt(8, 49, "\xB3  A/P Total  \xB3");
  s.printAt(9, 49, "\xB3             \xB3");
  s.printAt(10, 49, "\xC0" + std::string(13, '\xC4') + "\xD9");
  s.color(8, 8);
  s.printAt(6, 50, std::string(15, '\xDC'));
  for (int r = 7; r <= 9; ++r) s.printAt(r, 64, "\xDB");
  s.color(15, 0);
  s.printAt(9, 51, basic::printUsing("$###,###.##", total));
}

// A SUPREC amount text after adding `a`, rounded to cents in 8-byte reals
// (a 4-byte real would drop the cents of large balances), or nothing when
// it would not show in the history's "###,###.##".
std::optional<std::string> raised(const std::string& field, double a) {
  const double value = roundCents(basic::val(field) + a);
  if (std::fabs(value) >= kAmountLimit) return std::nullopt;
  return field::centsText(value, 10);
}

// Compares day numbers, because mm-dd-yyyy text would sort 12-31-1998 after 01-05-1999. The second
// date is used without a test, so it must be one that parseDate accepts.
bool firstActivityAfter(const std::string& first, const std::string& d) {
  const std::optional<Date> f = parseDate(first), n = parseDate(d);
  if (!f) return true;  // blank or not a date: the age date takes its place
  return dayNumber(f->year, f->month, f->day) > dayNumber(n->year, n->month, n->day);
}

}  // namespace

// The flag is set before each upper limit is tested and cleared before each lower one, so at a
// refusal it names the side that failed: 02-29-1999 is too high, month 00 too low. Text that is no
// date counts as too low. After a true result the flag means nothing.
bool validPayeeAgeDate(const std::string& date, bool& tooHigh) {
  const std::optional<Date> d = parseDate(date);
  tooHigh = false;
  if (!d) return false;
  if (d->month < 1) return false;
  tooHigh = true;
  if (d->month > 12) return false;
  int days = kMonthDays[d->month - 1];
  if (d->month == 2 && isLeapYear(d->year)) days = 29;
  tooHigh = false;
  if (d->day < 1) return false;
  tooHigh = true;
  if (d->day > days) return false;
  tooHigh = false;
  if (d->year < kFirstEnteredYear) return false;
  tooHigh = true;
  if (d->year > kLastEnteredYear) return false;
  return true;
}

PayeeOpeningBalance askPayeeOpeningBalance(Frame& frame, const PayeeKind& kind,
                                           const std::function<void()>& idle) {
  return Box(frame, kind, idle).run();
}

void postPayeeOpeningBalance(Frame& frame, const PayeeKind& kind, RecordFile& master,
                             RecordFile& payables, long n, const PayeeOpeningBalance& balance,
                             const std::function<void(const SUPREC&)>& showHistory) {
  Screen& s = frame.platform.screen;
  const double a = basic::val(balance.amount);
  const std::string& d = balance.date;
  s.color(15, 0);
  frame.platform.sound.tone(2000, 1);
  s.printAt(23, 2, messageRecordText(frame.messages(), kPosting));

  // Taken before the reads, so that no other holder of the lock can change the balances between
  // reading and writing them.
  MessageLock lock(frame, mesrec::kUpdateLock);
  SUPREC account;
  frame.guard([&] { account = SUPREC::decode(master.read(n)); });
  APFHEAD head;
  frame.guard([&] { head = APFHEAD::decode(payables.read(1)); });
  double total = 0;
  frame.guard([&] { total = head.totalValue(); });
  if (a != 0) {
    const std::optional<std::string> volume = raised(account.volume, a);
    const std::optional<std::string> due = raised(account.balanceDue, a);
    const std::string newTotal = basic::strDouble(roundCents(total + a));
    // All three sums are tested before the first write, so a refusal leaves the files untouched.
    // The header's total is judged by the length of its text.
    if (!volume || !due || newTotal.size() > 10) {
      lock.release();
      showMessageText(frame, kNotPostedText);
    } else {
      // Keeps the earliest date: an age date of 03-01-1999 replaces a first activity of
      // 05-10-1999, but not one of 01-15-1999.
      if (FNLTRIM(account.firstActivity).empty() || firstActivityAfter(account.firstActivity, d)) {
        account.firstActivity = d;
      }
      account.lastActivity = d;
      account.lastInvoice = "0";
      account.lastAmount = balance.amount;
      account.volume = *volume;
      account.balanceDue = *due;
      showHistory(account);
      APFREC item;
      item.amountDue = balance.amount;
      item.invoiceDate = d;
      item.invoiceNumber = "0";
      item.payee = payeeKey(kind.anyAccountLetter, n);
      item.ledgerAccount = kind.payablesAccount;
      item.dueDate = d;
      item.discountDate = d;
      item.discountAccount = "8000";
      item.discountAmount = balance.amount;
      // The item and the payables header, then the account: an account
      // that cannot be written puts the payables back as they were, so the
      // account's balance and the payables never part.
      frame.guard([&] {
        // The header record is kept before the item changes it, and done() comes last: leaving the
        // block earlier is what undoes the payables.
        AppendsTogether together{&payables};
        together.keep(payables, 1);
        postPayablesItem(payables, frame.messages(), frame.network(), item);
        master.write(n, account.encode());
        together.done();
      });
      frame.guard([&] { total = APFHEAD::decode(payables.read(1)).totalValue(); });
    }
  }
  showPayablesTotal(s, total);
  // Released before the wait for a key, so the lock is not held while the screen stands.
  lock.release();

  s.color(15, 0);
  frame.platform.sound.tone(2000, 1);
  s.printAt(23, 2, std::string(kPressKeyText) + std::string(12, ' '));
  frame.platform.keyboard.wait(frame.idle);
  s.color(7, 0);
  for (int r = 6; r <= 10; ++r) s.printAt(r, 49, std::string(15, ' '));
  // run() leaves its box on the screen, and it is wiped here with the shadow on row 15 and in
  // column 77.
  for (int r = 14; r <= 21; ++r) s.printAt(r, 41, std::string(37, ' '));
  s.printAt(23, 1, std::string(59, ' '));
  s.printAt(kind.messageRow, 1, std::string(59, ' '));
}

}  // namespace korvu
