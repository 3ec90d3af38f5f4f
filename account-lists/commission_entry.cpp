/*
 * Lets the operator fill in the dates, the consignor and the combine switch on the menu screen,
 * and returns the request, or nothing on Esc. The screen cells are the working store of the dates
 * and the consignor number: digits are written straight to them, and the checks read them back.
 * What a check accepts goes into request_. Once a start is accepted, the end takes its year from
 * startYear_, so Enter checks the start before the end. A refused check leaves field_ at the field
 * to go to next.
 */
#include "account-lists/commission_entry.h"

#include <array>
#include <cstdio>

#include "frame/date_entry.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

constexpr int kStartOfField = 1;
constexpr int kFieldFull = 2;
constexpr int kInvalidKey = 3;
constexpr int kMissing = 8;
constexpr int kTooHigh = 15;
constexpr int kTooLow = 16;
constexpr int kEndBeforeStart = 88;
constexpr int kTone = 2000;

constexpr int kCombineRow = 20;
constexpr int kLabelCol = 27;
constexpr int kCombineCol = 44;
constexpr int kBlankFrom = 20;
constexpr int kBlankWidth = 40;
constexpr int kEndYearCol = 50;

enum Field { kStart = 0, kEnd = 1, kConsignor = 2 };

struct Place {
  int row;
  int pointerCol;
  int firstCol;
  int width;
};
// The end's width of 6 counts the hyphen at 49 but not the year at 50-53, so blanking the field
// leaves the year standing.
constexpr std::array<Place, 3> kPlaces = {{
    {21, 42, 44, 10},
    {22, 42, 44, 6},
    {23, 48, 49, 5},
}};

int number(const std::string& t) {
  return static_cast<int>(basic::val(t));
}

std::string dateText(int month, int day, int year) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
  return text;
}

class Entry {
 public:
  Entry(Frame& frame, long count, const std::function<int()>& nextKey)
      : frame_(frame), s_(frame.platform.screen), count_(count), nextKey_(nextKey) {}

  std::optional<CommissionRequest> run() {
    s_.color(frame_.context.screenColor(), 0);
    s_.printAt(kCombineRow, kLabelCol, "Combine Items");
    s_.printAt(21, kLabelCol, "Starting Date");
    s_.printAt(22, kLabelCol, "Ending   Date");
    s_.printAt(23, kLabelCol, "Enter Consignor No.   ");
    frame_.platform.sound.tone(kTone, 1);
    showCombine();
    enter(kStart);
    for (;;) {
      s_.locate(place().row, col_);
      s_.setCursorVisible(true);
      const int k = nextKey_();
      s_.color(15, 0);
      // Cleared before the key is handled, so a message the key raises stays until the next one.
      s_.printAt(25, 1, std::string(59, ' '));
      if (k >= '0' && k <= '9') {
        digit(static_cast<char>(k));
        continue;
      }
      switch (k) {
        case 'Y':
        case 'y':
        case 'N':
        case 'n':
          request_.combine = k == 'Y' || k == 'y';
          showCombine();
          frame_.platform.sound.tone(kTone, 1);
          break;
        case key::kBackspace:
          backspace();
          break;
        case key::kTab:
        case key::kShiftTab: {
          const bool forward = k == key::kTab;
          // The pointer is erased first, because a failed check may set field_ to another field,
          // and the old pointer would then stay on the screen.
          leave();
          if (field_ != kConsignor && blank(field_, place().width)) fillToday();
          if (check(field_, false)) {
            // Adding 2 modulo 3 is one step back: from the start, 0, to the consignor, 2.
            enter(static_cast<Field>((field_ + (forward ? 1 : 2)) % 3));
          } else {
            enter(field_);
          }
          break;
        }
        case key::kEnter:
          leave();
          // The order matters: checkEnd uses the year and day number that checkStart has just
          // stored. The first refusal stops the chain, so its field and message stand.
          if (check(kStart, true) && check(kEnd, true) && check(kConsignor, true)) {
            s_.setCursorVisible(false);
            return request_;
          }
          enter(field_);
          break;
        case key::kEsc:
          leave();
          s_.setCursorVisible(false);
          s_.color(7, 0);
          for (int r = kCombineRow; r <= 23; ++r) {
            s_.printAt(r, kBlankFrom, std::string(kBlankWidth, ' '));
          }
          return std::nullopt;
        case key::kIns:
          break;
        default:
          MSGLINE(frame_, kInvalidKey);
      }
    }
  }

 private:
  const Place& place(Field f) const { return kPlaces[static_cast<std::size_t>(f)]; }
  const Place& place() const { return place(field_); }
  std::string cells(Field f, int first, int last) const {
    return FNSCRSTR(s_, place(f).row, first, last);
  }
  // The first `width` columns of field f are blank.
  bool blank(Field f, int width) const {
    const int first = place(f).firstCol;
    return FNRTRIM(cells(f, first, first + width - 1)).empty();
  }
  void show(Field f, int col, const std::string& t) {
    s_.color(7, 0);
    s_.printAt(place(f).row, col, t);
  }
  void blankField(Field f) {
    show(f, place(f).firstCol, std::string(static_cast<std::size_t>(place(f).width), ' '));
  }
  void showCombine() {
    s_.color(7, 0);
    s_.printAt(kCombineRow, kCombineCol, request_.combine ? "Yes" : "No ");
  }

  void enter(Field f) {
    field_ = f;
    col_ = place().firstCol;
    PTRMARK(frame_, place().row, place().pointerCol);
  }
  void leave() { PTRERASE(frame_, place().row, place().pointerCol); }

  // The fixed characters at the cursor: the hyphens, and the century
  // columns of the start's year, which the year rule fills.
  void skipFixed() {
    // The consignor's digits also pass column 49, which the date branches below would take for a
    // hyphen.
    if (field_ == kConsignor) return;
    if (col_ == 46) {
      show(field_, 46, "-");
      col_ = 47;
    } else if (col_ == 49 && field_ == kStart) {
      show(field_, 49, "-  ");
      col_ = 52;
    } else if ((col_ == 50 || col_ == 51) && field_ == kStart) {
      // Reached by backspacing out of the year: from 51 one blank is written, from 50 two.
      show(field_, col_, std::string(static_cast<std::size_t>(52 - col_), ' '));
      col_ = 52;
    } else if (col_ == 49) {
      show(field_, 49, "-");
      col_ = 50;
    }
  }

  void digit(char c) {
    if (col_ == place().firstCol) blankField(field_);
    // Needed before the digit as well as after it, because backspace can leave the cursor on a
    // fixed column: from 47 it goes to 46, and the next digit rewrites the hyphen and lands at 47.
    skipFixed();
    // In 020192 the sixth digit takes column 53 and leaves col_ at 54, so a seventh is refused.
    if (col_ >= place().firstCol + place().width) {
      MSGLINE(frame_, kFieldFull);
      return;
    }
    show(field_, col_, std::string(1, c));
    ++col_;
    skipFixed();
  }

  void backspace() {
    if (col_ <= place().firstCol) {
      MSGLINE(frame_, kStartOfField);
      return;
    }
    --col_;
    show(field_, col_, " ");
  }

  void fillToday() {
    show(field_, place().firstCol, frame_.platform.clock.dateText().substr(0, 10));
  }

  // A refused field: blanked, the cursor at its first column, the message.
  bool refuse(Field f, int msg) {
    blankField(f);
    // With the start refused, checkEnd must not compare against the one accepted earlier.
    if (f == kStart) startYear_ = 0;
    field_ = f;
    col_ = place().firstCol;
    MSGLINE(frame_, msg);
    return false;
  }

  bool check(Field f, bool byEnter) {
    if (f == kConsignor) return checkConsignor(byEnter);
    field_ = f;
    // Digits go in from the left and backspace takes them from the right, so a blank first column
    // means an empty field.
    if (blank(f, 1)) return refuse(f, kMissing);
    return f == kStart ? checkStart() : checkEnd();
  }

  // Month and day of a date field: the refusal message, or 0.
  int monthDayRefusal(Field f, int& month, int& day) const {
    month = number(cells(f, 44, 45));
    day = number(cells(f, 47, 48));
    return monthDayMessage(month, day);
  }

  bool checkStart() {
    if (FNRTRIM(cells(kStart, 52, 53)).empty()) {
      show(kStart, 52, frame_.platform.clock.dateText().substr(8, 2));
    }
    int year = number(cells(kStart, 50, 53));
    // A newly typed year has blank century columns and goes by the two-digit rule: 05 gives 2005.
    // Once accepted, the full year is on the screen, and a second check, as on Enter, reads all
    // four digits.
    if (FNRTRIM(cells(kStart, 50, 51)).empty()) year = fullYear(number(cells(kStart, 52, 53)));
    int month = 0, day = 0;
    int msg = monthDayRefusal(kStart, month, day);
    if (msg == 0 && year < kFirstEnteredYear) msg = kTooLow;
    if (msg == 0 && year > kLastEnteredYear) msg = kTooHigh;
    if (msg != 0) return refuse(kStart, msg);
    const std::string text = dateText(month, day, year);
    show(kStart, 44, text);
    show(kEnd, kEndYearCol, text.substr(6));
    request_.start = text;
    request_.startDay = dayNumber(year, month, day);
    // Set only on acceptance; a nonzero value tells checkEnd that request_.startDay can be
    // compared.
    startYear_ = year;
    return true;
  }

  bool checkEnd() {
    int month = 0, day = 0;
    const int msg = monthDayRefusal(kEnd, month, day);
    if (msg != 0) return refuse(kEnd, msg);
    // The end's year is the start's, whatever the field showed.
    const int year = startYear_ != 0 ? startYear_ : number(cells(kEnd, kEndYearCol, 53));
    const std::string text = dateText(month, day, year);
    show(kEnd, 44, text.substr(0, 6));
    request_.end = text;
    request_.endDay = dayNumber(year, month, day);
    if (startYear_ == 0) return true;  // checked against the start once it is accepted
    // Tested before the comparison, which could otherwise report a 0 as an end before the start.
    if (request_.endDay == 0) return refuse(kEnd, kMissing);
    if (request_.endDay < request_.startDay) {
      // The end is blanked but the cursor goes to the start, whose cells stay as they were, so
      // either date can be corrected.
      blankField(kEnd);
      field_ = kStart;
      col_ = place().firstCol;
      MSGLINE(frame_, kEndBeforeStart);
      return false;
    }
    return true;
  }

  bool checkConsignor(bool byEnter) {
    field_ = kConsignor;
    const long n = number(cells(kConsignor, 49, 53));
    if (n < 1) return refuse(kConsignor, kTooLow);
    // A number above the count gets a different message by Enter than by Tab. With a count of 0 no
    // number passes.
    if (n > count_) return refuse(kConsignor, byEnter ? kTooLow : kTooHigh);
    request_.consignor = n;
    return true;
  }

  Frame& frame_;
  Screen& s_;
  long count_;
  const std::function<int()>& nextKey_;
  Field field_ = kStart;
  // The screen column the next digit goes to; one past the field's last column means the field is
  // full.
  int col_ = 44;
  int startYear_ = 0;
  CommissionRequest request_;
};

}  // namespace

std::optional<CommissionRequest> commissionEntry(Frame& frame, long consignorCount,
                                                 const std::function<int()>& nextKey) {
  Entry entry(frame, consignorCount, nextKey);
  return entry.run();
}

}  // namespace korvu
