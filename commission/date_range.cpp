/*
 * Runs a two-field date form in a key loop, with the screen itself holding the typed text: typed()
 * writes digits to the row, and accept() reads them back with FNSCRSTR, checks them and fills
 * dates_. row_ and col_ say where the next digit goes, and enter() moves them between the rows.
 * The end date borrows the start's year, so the start has to be accepted before the end. The day
 * functions at the bottom cut the accepted text at fixed positions, so they need the full
 * mm-dd-yyyy form.
 */
#include "commission/date_range.h"

#include <string>

#include "frame/date_entry.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/field_codec.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

constexpr int kStartOfField = 1;
constexpr int kEndOfField = 2;
constexpr int kInvalidKey = 3;
constexpr int kMissing = 8;
constexpr int kTooHigh = 15;
constexpr int kTooLow = 16;
constexpr int kEndBeforeStart = 88;

constexpr int kStartRow = 20;
constexpr int kEndRow = 21;
constexpr int kLabelCol = 29;
constexpr int kFirst = 43;
constexpr int kPointer = 42;

// Adding 100 keeps the leading zero: 5 becomes "105", whose last two characters are "05".
std::string two(int v) {
  const std::string s = std::to_string(100 + v);
  return s.substr(s.size() - 2);
}

class DateForm {
 public:
  explicit DateForm(Frame& frame) : frame_(frame), s_(frame.platform.screen) {}

  std::optional<CommissionDates> run() {
    const std::string today = frame_.platform.clock.dateText();
    s_.color(frame_.context.screenColor(), 0);
    s_.printAt(kStartRow, kLabelCol, "Starting Date ");
    s_.printAt(kEndRow, kLabelCol, "Ending   Date ");
    show(kStartRow, kFirst, today);
    show(kEndRow, kFirst, today);
    frame_.platform.sound.tone(2000, 1);
    enter(kStartRow);
    for (;;) {
      s_.locate(row_, col_);
      s_.setCursorVisible(true);
      const int k = frame_.platform.keyboard.wait(frame_.idle);
      switch (k) {
        case key::kEsc:
          s_.setCursorVisible(false);
          s_.color(7, 0);
          s_.printAt(kStartRow, kLabelCol, std::string(30, ' '));
          s_.printAt(kEndRow, kLabelCol, std::string(30, ' '));
          return std::nullopt;
        case key::kBackspace:
          if (col_ <= kFirst) {
            MSGLINE(frame_, kStartOfField);
          } else {
            // The cursor steps back before the blank is written, so the character to its left
            // goes, be it a digit or a dash.
            show(row_, --col_, " ");
          }
          break;
        case key::kTab:
        case key::kShiftTab:
          if (accept(row_)) {
            enter(row_ == kStartRow ? kEndRow : kStartRow);
          } else {
            enter(row_);
          }
          break;
        case key::kEnter:
          // Both rows are read again even if Tab has accepted them, since a start changed
          // afterwards gives the end a new year and a new lower limit.
          if (!accept(kStartRow)) {
            enter(kStartRow);
          } else if (!accept(kEndRow)) {
            enter(kEndRow);
          } else {
            s_.setCursorVisible(false);
            PTRERASE(frame_, row_, kPointer);
            return dates_;
          }
          break;
        default:
          if (k >= '0' && k <= '9') {
            typed(k);
          } else {
            frame_.platform.sound.tone(82, 1);
            MSGLINE(frame_, kInvalidKey);
          }
      }
    }
  }

 private:
  void show(int row, int col, const std::string& t) {
    s_.color(15, 0);
    s_.printAt(row, col, t);
  }
  // The old mark is erased while row_ still names its row. Setting col_ to the first column also
  // makes the next digit blank the field in typed().
  void enter(int row) {
    PTRERASE(frame_, row_, kPointer);
    row_ = row;
    col_ = kFirst;
    PTRMARK(frame_, row_, kPointer);
  }

  // Typing 010191 on the start row puts 01 and "-" at 43 to 45, 01 and "-19" at 46 to 50, then 91
  // at 51 and 52, which leaves col_ at 53. The end row takes four digits and stops with col_ at
  // 49, where the year is shown.
  void typed(int k) {
    const bool start = row_ == kStartRow;
    // Six blanks on the end row cover columns 43 to 48 and leave the year from column 49 standing.
    if (col_ == kFirst) show(row_, kFirst, std::string(start ? 10 : 6, ' '));
    if (col_ > (start ? 52 : 47)) {
      MSGLINE(frame_, kEndOfField);
      return;
    }
    show(row_, col_++, std::string(1, static_cast<char>(k)));
    if (col_ == 45) show(row_, col_++, "-");
    if (col_ == 48) {
      if (start) {
        show(row_, 48, "-19");
        col_ = 51;
      } else {
        show(row_, col_++, "-");
      }
    }
    if (start && col_ == 53) {
      // The century of the typed year, by the year rule.
      const int y = fullYear(static_cast<int>(basic::val(FNSCRSTR(s_, row_, 51, 52))));
      show(row_, 49, std::to_string(y).substr(0, 2));
    }
  }

  bool accept(int row) {
    const std::string t = FNSCRSTR(s_, row, kFirst, row == kStartRow ? 52 : 47);
    if (field::isBlank(t)) return refuse(row, kMissing);
    const int m = static_cast<int>(basic::val(t.substr(0, 2)));
    const int d = static_cast<int>(basic::val(t.substr(3, 2)));
    if (const int msg = monthDayMessage(m, d)) return refuse(row, msg);
    if (row == kStartRow) {
      const std::string yt = t.size() >= 10 ? t.substr(6, 4) : std::string();
      int y = 0;
      // A start typed as month and day only reads "01-01-19" and two blanks; those blanks select
      // the clock's year, as the 19 alone would otherwise be taken for the year.
      if (field::isBlank(yt.substr(yt.size() >= 2 ? yt.size() - 2 : 0))) {
        y = static_cast<int>(basic::val(frame_.platform.clock.dateText().substr(6, 4)));
      } else {
        y = static_cast<int>(basic::val(yt));
        if (y < 100) y = fullYear(y);
      }
      if (y < kFirstEnteredYear) return refuse(row, kTooLow);
      if (y > kLastEnteredYear) return refuse(row, kTooHigh);
      dates_.year = y;
      dates_.start = two(m) + "-" + two(d) + "-" + std::to_string(y);
      dates_.startDay = commissionDayNumber(dates_.start);
      show(kStartRow, kFirst, dates_.start);
      show(kEndRow, 49, std::to_string(y));
      return true;
    }
    if (dates_.year == 0 && !accept(kStartRow)) return false;
    const std::string e = two(m) + "-" + two(d) + "-" + std::to_string(dates_.year);
    const long day = commissionDayNumber(e);
    // Equal days pass, so a range of a single day is allowed.
    if (day < dates_.startDay) return refuse(row, kEndBeforeStart);
    dates_.end = e;
    dates_.endDay = day;
    dates_.startDayOfYear = dayOfYear(dates_.start);
    dates_.endDayOfYear = dayOfYear(dates_.end);
    show(kEndRow, kFirst, e);
    return true;
  }

  bool refuse(int row, int msg) {
    MSGLINE(frame_, msg);
    show(row, kFirst, std::string(row == kStartRow ? 10 : 6, ' '));
    return false;
  }

  Frame& frame_;
  Screen& s_;
  int row_ = kStartRow;
  int col_ = kFirst;
  CommissionDates dates_;
};

}  // namespace

long commissionDayNumber(const std::string& t) {
  return dayNumber(static_cast<int>(basic::val(t.substr(6, 4))),
                   static_cast<int>(basic::val(t.substr(0, 2))),
                   static_cast<int>(basic::val(t.substr(3, 2))));
}

int dayOfYear(const std::string& t) {
  const int y = static_cast<int>(basic::val(t.substr(6, 4)));
  // The 1 added makes January 1 day 1 and not 0; January 15 lies 14 days after it and gives 15.
  return static_cast<int>(commissionDayNumber(t) - dayNumber(y, 1, 1) + 1);
}

std::optional<CommissionDates> commissionDateRange(Frame& frame) {
  DateForm form(frame);
  return form.run();
}

}  // namespace korvu
