/*
 * Reads a start and an end date from the keyboard on two screen rows and gives them back with
 * their days of the year. The typed digits are kept nowhere but on the screen: the editing methods
 * write cells, and the checks read them back. The end has no year of its own, so its check always
 * runs the start's check first. The range is filled in by checks that succeed and returned when
 * Enter finds both dates good.
 */
#include "sales-reports/date_range_entry.h"

#include <cstdio>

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
constexpr int kMissing = 8;
constexpr int kTooHigh = 15;
constexpr int kTooLow = 16;
constexpr int kEndBeforeStart = 88;
constexpr const char* kInvalidResponse = "SYS103:Invalid Operator Response";

constexpr int kStartRow = 21;
constexpr int kEndRow = 22;
constexpr int kLabelCol = 27;
constexpr int kPointerCol = 42;
constexpr int kFirstCol = 45;
constexpr int kYearCol = 51;
constexpr int kTone = 2000;

// February without its leap day; the functions that use the table add it.
constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The month must already be known to be 1 to 12, as it indexes the table.
int monthLength(int year, int month) {
  return kMonthLengths[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

std::string dateText(int month, int day, int year) {
  // Room for any three ints: 3 x 11 characters, two hyphens and the NUL make 36.
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
  return text;
}

// Blank cells have the value 0, which the month and day tests then refuse as too low.
int number(const std::string& t) {
  return static_cast<int>(basic::val(t));
}

// One run of the entry. row_ and col_ are the cursor, and checks may move them to the field that
// needs correcting.
class Entry {
 public:
  explicit Entry(Frame& frame) : frame_(frame), s_(frame.platform.screen) {}

  std::optional<SalesDateRange> run() {
    s_.color(frame_.context.screenColor(), 0);
    s_.printAt(kStartRow, kLabelCol, "Starting Date");
    s_.printAt(kEndRow, kLabelCol, "Ending   Date");
    frame_.platform.sound.tone(kTone, 1);
    enter(kStartRow);
    for (;;) {
      s_.locate(row_, col_);
      s_.setCursorVisible(true);
      const int k = frame_.platform.keyboard.wait(frame_.idle);
      s_.color(15, 0);
      // Each key first clears the message line, so a message stays up until the next key.
      s_.printAt(24, 1, std::string(50, ' '));
      if (k >= '0' && k <= '9') {
        digit(static_cast<char>(k));
        continue;
      }
      switch (k) {
        case key::kBackspace:
          backspace();
          break;
        case key::kTab:
        case key::kShiftTab:
          // The pointer is erased before the check because the check may change row_; the mark
          // afterwards then lands on the row to correct, which can be the start when Tab was
          // pressed on the end.
          PTRERASE(frame_, row_, kPointerCol);
          // Only month and day are looked at: the end's year is already on the screen once a start
          // has been accepted.
          if (blank(row_, kFirstCol, kFirstCol + 4)) fillToday();
          if (check(row_)) {
            enter(row_ == kStartRow ? kEndRow : kStartRow);
          } else {
            PTRMARK(frame_, row_, kPointerCol);
          }
          break;
        case key::kEnter:
          PTRERASE(frame_, row_, kPointerCol);
          // The start comes first, and a refused start leaves the end unchecked.
          if (checkField(kStartRow) && checkField(kEndRow)) {
            s_.setCursorVisible(false);
            return range_;
          }
          PTRMARK(frame_, row_, kPointerCol);
          break;
        case key::kEsc:
          s_.setCursorVisible(false);
          PTRERASE(frame_, row_, kPointerCol);
          s_.color(7, 0);
          s_.printAt(kStartRow, kLabelCol, std::string(30, ' '));
          s_.printAt(kEndRow, kLabelCol, std::string(30, ' '));
          return std::nullopt;
        case key::kIns:
          break;
        default:
          showMessageText(frame_, kInvalidResponse);
      }
    }
  }

 private:
  bool isStart() const { return row_ == kStartRow; }
  // The end's field is "mm-dd-", columns 45 to 50; its year beyond that is shown but not typed
  // over.
  int width(int row) const { return row == kStartRow ? 10 : 6; }
  std::string cells(int row, int first, int last) const { return FNSCRSTR(s_, row, first, last); }
  bool blank(int row, int first, int last) const {
    return FNRTRIM(cells(row, first, last)).empty();
  }
  void show(int row, int col, const std::string& t) {
    s_.color(7, 0);
    s_.printAt(row, col, t);
  }
  void blankField(int row) { show(row, kFirstCol, std::string(width(row), ' ')); }

  void enter(int row) {
    row_ = row;
    col_ = kFirstCol;
    PTRMARK(frame_, row_, kPointerCol);
  }

  // The fixed characters at the cursor: the hyphens, and the century
  // columns of the start's year, which the year rule fills.
  void skipFixed() {
    // Typing 0415 in the start goes from column 46 over the hyphen to 48, then from 49 over the
    // hyphen and century to 53, and shows "04-15-".
    if (col_ == 47) {
      show(row_, 47, "-");
      col_ = 48;
    } else if (col_ == 50 && isStart()) {
      show(row_, 50, "-  ");
      // Backspace from column 53 brings the cursor here; the next digit must still go to the two
      // typed year columns.
      col_ = 53;
    } else if ((col_ == 51 || col_ == 52) && isStart()) {
      show(row_, col_, std::string(static_cast<std::size_t>(53 - col_), ' '));
      col_ = 53;
    } else if (col_ == 50) {
      show(row_, 50, "-");
      col_ = 51;
    }
  }

  void digit(char c) {
    // A first digit clears the field, so no rest of an older date stays behind the new one. The
    // end's year is left alone.
    if (col_ == kFirstCol) show(row_, kFirstCol, std::string(isStart() ? 10 : 6, ' '));
    // Needed before the digit too, since Backspace can leave the cursor on a fixed column.
    skipFixed();
    // The limit is column 55 for the start and 51 for the end, so a seventh digit in the start or
    // a fifth in the end is refused.
    if (col_ >= kFirstCol + width(row_)) {
      MSGLINE(frame_, kFieldFull);
      return;
    }
    show(row_, col_, std::string(1, c));
    ++col_;
    skipFixed();
  }

  void backspace() {
    if (col_ <= kFirstCol) {
      MSGLINE(frame_, kStartOfField);
      return;
    }
    // Steps back a single column, over a hyphen too; the blanked hyphen is written again by the
    // next digit.
    --col_;
    show(row_, col_, " ");
  }

  void fillToday() {
    const std::string today = frame_.platform.clock.dateText();
    // Writes the year even on the end row; the check that follows puts the start's year there.
    show(row_, kFirstCol, today.substr(0, 10));
  }

  // Month and day of a field: the refusal message, or 0.
  int monthDayRefusal(int row, int year, int& month, int& day) const {
    month = number(cells(row, 45, 46));
    day = number(cells(row, 48, 49));
    if (month < 1) return kTooLow;
    if (month > 12) return kTooHigh;
    if (day < 1) return kTooLow;
    if (day > monthLength(year, month)) return kTooHigh;
    return 0;
  }

  // Sets the cursor but not the pointer; the callers in run mark row_ after a failed check.
  void refuse(int row, int msg) {
    blankField(row);
    row_ = row;
    col_ = kFirstCol;
    MSGLINE(frame_, msg);
  }

  // Enter's check: an empty field is message 8.
  bool checkField(int row) {
    // Typing begins at the first column, so a blank there counts as an empty field.
    if (blank(row, kFirstCol, kFirstCol)) {
      row_ = row;
      col_ = kFirstCol;
      MSGLINE(frame_, kMissing);
      return false;
    }
    return check(row);
  }

  // The end is checked against an accepted start.
  bool check(int row) {
    if (row == kStartRow) return checkStart();
    return checkStart() && checkEnd();
  }

  bool checkStart() {
    // Fills in the last two digits of the clock's year; the century follows below.
    if (blank(kStartRow, 53, 54)) {
      show(kStartRow, 53, frame_.platform.clock.dateText().substr(8, 2));
    }
    const std::string yearText = cells(kStartRow, 51, 54);
    int year = number(yearText);
    // Blank century columns mean a two-digit year: 05 becomes 2005. After an accepted check all
    // four digits are on the screen and are used as they stand.
    if (blank(kStartRow, 51, 52)) year = fullYear(number(cells(kStartRow, 53, 54)));
    int month = 0, day = 0;
    int msg = 0;
    // The year goes first because the length of February depends on it.
    if (year < kFirstEnteredYear) {
      msg = kTooLow;
    } else if (year > kLastEnteredYear) {
      msg = kTooHigh;
    } else {
      msg = monthDayRefusal(kStartRow, year, month, day);
    }
    if (msg != 0) {
      refuse(kStartRow, msg);
      return false;
    }
    const std::string text = dateText(month, day, year);
    show(kStartRow, kFirstCol, text);
    // Shown on the end row at once, so the operator sees which year the end will take.
    show(kEndRow, kYearCol, text.substr(6));
    range_.start = text;
    range_.year = year;
    range_.startDay = dayOfYear(year, month, day);
    return true;
  }

  bool checkEnd() {
    const int year = range_.year;
    int month = 0, day = 0;
    const int msg = monthDayRefusal(kEndRow, year, month, day);
    if (msg != 0) {
      refuse(kEndRow, msg);
      return false;
    }
    range_.endDay = dayOfYear(year, month, day);
    // Both days lie in the same year, so their day numbers compare directly: 0301 to 0201 is 61
    // against 32 and is refused. Equal days pass as a range of one day.
    if (range_.endDay < range_.startDay) {
      blankField(kEndRow);
      PTRERASE(frame_, row_, kPointerCol);
      enter(kStartRow);
      MSGLINE(frame_, kEndBeforeStart);
      return false;
    }
    // The end's year is the start's, whatever the field showed.
    const std::string text = dateText(month, day, year);
    show(kEndRow, kFirstCol, text);
    range_.end = text;
    return true;
  }

  Frame& frame_;
  Screen& s_;
  int row_ = kStartRow;
  int col_ = kFirstCol;
  SalesDateRange range_;
};

}  // namespace

long dayOfYear(int year, int month, int day) {
  long n = day;
  for (int m = 1; m < month; ++m) n += kMonthLengths[m - 1];
  // 29 February is already counted by its own day number; only later months need the extra day.
  if (isLeapYear(year) && month > 2) ++n;
  return n;
}

std::optional<SalesDateRange> salesDateRangeEntry(Frame& frame) {
  Entry entry(frame);
  return entry.run();
}

}  // namespace korvu
