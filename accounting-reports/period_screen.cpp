/*
 * Runs the form that asks for a report's period and returns the checked choice, or nothing on Esc.
 * Each typed digit goes into the field's text and onto the screen at the matching column, so the
 * two stay in step. A field is checked when the clerk leaves it, and all fields in use are checked
 * again on Enter before choice() turns their texts into keys and account numbers. The current
 * field decides where drawing and typing land, so the date check switches it for a while and puts
 * it back. The date and range rules are free functions that need no screen.
 */
#include "accounting-reports/period_screen.h"

#include <array>
#include <cctype>

#include "frame/date_entry.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/chart.h"
#include "records/date_key.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
// From here to kBadRange, except for none of the layout values, these are message numbers;
// periodDateMessage returns some of them, with 0 for a date that holds.
constexpr int kStartOfField = 1;
constexpr int kEndOfField = 2;
constexpr int kInvalidKey = 3;
constexpr int kMissing = 8;
constexpr int kTooHigh = 15;
constexpr int kTooLow = 16;
constexpr int kEndBeforeStart = 88;
constexpr int kBadRange = 5;
// The labels are fourteen characters long with their last blank, so from column 29 they end at 42,
// the pointer's place, and the value begins at 43.
constexpr int kLabelCol = 29;
constexpr int kPointerCol = 42;
constexpr int kFirstCol = 43;
constexpr int kItemCol = 33;
constexpr int kStartRow = 17;
constexpr int kEndRow = 19;
constexpr int kRangeRow = 15;
// Field numbers are also indexes into fields_, so they must follow the order in which the
// constructor fills it.
constexpr int kStart = 0;  // the fields
constexpr int kEnd = 1;
constexpr int kRange = 2;
constexpr int kAccountRow = 23;
constexpr int kFirstChecking = 11;  // chart records 11 to 20: 1100 to 1190
constexpr int kLastChecking = 20;

// The length is tested first, so short text gives false and is not read past its end.
bool digitsAt(const std::string& t, std::size_t at, std::size_t n) {
  if (t.size() < at + n) return false;
  for (std::size_t i = at; i < at + n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  }
  return true;
}

int yearOf(const std::string& t) {
  // Four digits must be tried first: "1991" would also pass the two-digit test and be read as 19.
  // Text with no year gives 0, which the range check then finds too low.
  if (digitsAt(t, 6, 4)) return std::stoi(t.substr(6, 4));
  if (digitsAt(t, 6, 2)) return fullYear(std::stoi(t.substr(6, 2)));
  return 0;
}

std::string two(int v) {
  // Adding 100 keeps the leading zero: 3 becomes "103", then "03". This holds for 0 to 99.
  const std::string s = std::to_string(100 + v);
  return s.substr(s.size() - 2);
}

class PeriodForm {
 public:
  PeriodForm(Frame& frame, bool checking, RecordFile* chart, bool accountRange)
      : frame_(frame),
        s_(frame.platform.screen),
        checking_(checking),
        ranged_(accountRange),
        chart_(chart) {
    const std::string today = frame.platform.clock.dateText();
    // Every field is ten characters long, the range by its closing blank, because put() writes by
    // index and does not check the length.
    fields_ = {today, today, "1000-9000 "};
    todayYy_ = today.substr(8, 2);
  }

  std::optional<PeriodChoice> run(const std::string& itemText) {
    s_.color(7, 0);
    for (int r = 11; r <= 21; r += 2) s_.printAt(r, 10, std::string(64, ' '));
    s_.color(0, 7);
    s_.printAt(11, kItemCol, itemText);
    if (checking_) {
      s_.color(frame_.context.screenColor(), 0);
      s_.printAt(kAccountRow, 11, "PgUp-PgDn to Select ");
      showAccount();
    }
    s_.color(7, 0);
    s_.printAt(kStartRow, kLabelCol, "Starting Date " + fields_[0]);
    s_.printAt(kEndRow, kLabelCol, "Ending   Date " + fields_[1]);
    if (ranged_) s_.printAt(kRangeRow, kLabelCol, "Account Range " + fields_[kRange]);
    frame_.platform.sound.tone(kTone, 1);
    // The pointer has to be drawn after the labels, whose last blank would wipe it out at column
    // 42.
    enter(ranged_ ? kRange : kStart);
    for (;;) {
      s_.locate(row(), col_);
      s_.setCursorVisible(true);
      const int k = frame_.platform.keyboard.wait(frame_.idle);
      s_.setCursorVisible(false);
      switch (k) {
        case key::kEsc:
          return std::nullopt;
        // Ins is accepted without effect, so it does not bring up the invalid-key message.
        case key::kIns:
          break;
        case key::kBackspace:
          backspace();
          break;
        case key::kTab:
        case key::kDown:
          if (checkField(cur_)) enter(nextField(true));
          break;
        case key::kShiftTab:
        case key::kUp:
          if (checkField(cur_)) enter(nextField(false));
          break;
        case key::kPgDn:
        case key::kPgUp:
          if (!checking_) {
            MSGLINE(frame_, kInvalidKey);
            break;
          }
          // The choice wraps at both ends: after record 20 comes 11, and before 11 comes 20.
          account_ = k == key::kPgDn ? (account_ == kLastChecking ? kFirstChecking : account_ + 1)
                                     : (account_ == kFirstChecking ? kLastChecking : account_ - 1);
          showAccount();
          break;
        case key::kEnter:
          // The starting date is checked before the ending date because the latter is compared
          // with it. A failed check moves to its field and the loop goes on.
          if (ranged_ && !checkField(kRange)) break;
          if (!checkField(0)) break;
          if (!checkField(1)) break;
          return choice();
        default:
          if (k >= '0' && k <= '9') {
            type(static_cast<char>(k));
          } else {
            MSGLINE(frame_, kInvalidKey);
          }
      }
    }
  }

 private:
  int row() const { return cur_ == kStart ? kStartRow : cur_ == kEnd ? kEndRow : kRangeRow; }
  // The first position past the field: typing there is refused.
  int lastCol() const { return cur_ == kEnd ? 49 : cur_ == kStart ? 51 : 52; }
  // The number of cells cleared by the first digit. Six clears columns 43 to 48 of the ending date
  // and leaves its year in place.
  int width() const { return cur_ == kEnd ? 6 : 10; }
  // The field after the current one (or before it), wrapping; the account
  // range comes before the starting date.
  int nextField(bool forward) const {
    if (cur_ == kRange) return forward ? kStart : kEnd;
    // With the range in use, forward runs range, start, end and back to range; backward is the
    // reverse. Without it, both directions swap the two dates.
    if (ranged_ && cur_ == (forward ? kEnd : kStart)) return kRange;
    return cur_ == kStart ? kEnd : kStart;
  }

  void enter(int field) {
    s_.color(7, 0);
    // The old pointer must be erased before cur_ changes, since row() follows cur_.
    s_.printAt(row(), kPointerCol, " ");
    cur_ = field;
    s_.color(31, 0);
    s_.printAt(row(), kPointerCol, std::string(1, static_cast<char>(16)));
    col_ = kFirstCol;
    typed_ = false;
  }

  void put(int col, char c) {
    // Column 43 is index 0, so column 46 is index 3, the first digit of the day.
    fields_[static_cast<std::size_t>(cur_)][static_cast<std::size_t>(col - kFirstCol)] = c;
    s_.color(7, 0);
    s_.printAt(row(), col, std::string(1, c));
  }

  void blank(int n) {
    for (int c = kFirstCol; c < kFirstCol + n; ++c) put(c, ' ');
    col_ = kFirstCol;
  }

  // The separators written for the clerk: "-" at 45 and 48 in a date,
  // at 47 in the account range.
  void skipFixed() {
    if (cur_ == kRange) {
      while (col_ == 47) put(col_++, '-');
      return;
    }
    while (col_ == 45 || col_ == 48) put(col_++, '-');
  }

  void type(char d) {
    // The first digit after entering a field replaces the whole shown value instead of changing
    // one character of it.
    if (!typed_) {
      blank(width());
      typed_ = true;
    }
    // Backspace can leave the cursor on a separator, so it is put back and passed before the digit
    // is stored. The second call moves on at once after a digit.
    skipFixed();
    // For the ending date, "0630" fills 43, 44, 46 and 47 and the separators move the cursor to
    // 49, so a fifth digit is refused.
    if (col_ >= lastCol()) {
      MSGLINE(frame_, kEndOfField);
      return;
    }
    // An account starts with a digit 1 to 9.
    if (cur_ == kRange && d == '0' && (col_ == 43 || col_ == 48)) {
      MSGLINE(frame_, kTooLow);
      return;
    }
    put(col_++, d);
    skipFixed();
  }

  void backspace() {
    if (col_ <= kFirstCol) {
      MSGLINE(frame_, kStartOfField);
      return;
    }
    --col_;
    put(col_, ' ');
  }

  bool checkField(int field) {
    if (field == kRange) return checkRange();
    const int was = cur_;
    cur_ = field;
    std::string& t = fields_[static_cast<std::size_t>(field)];
    // A missing year becomes the current one: in 1991 "06-30-    " turns into "06-30-91  ".
    if (t.substr(6, 4).find_first_not_of(' ') == std::string::npos) t.replace(6, 2, todayYy_);
    const int msg = periodDateMessage(t);
    if (msg != 0) {
      MSGLINE(frame_, msg);
      if (msg != kMissing) blank(field == kStart ? 10 : 6);
      // The former field is restored before enter(), so the pointer is erased where it really
      // stands.
      cur_ = was;
      enter(field);
      return false;
    }
    t = fullPeriodDate(t);
    s_.color(7, 0);
    s_.printAt(row(), kFirstCol, t);
    // Equal dates pass and give a period of one day.
    if (field == 1 && DATESERIAL(fields_[1]) < DATESERIAL(fields_[0])) {
      MSGLINE(frame_, kEndBeforeStart);
      blank(6);
      cur_ = was;
      enter(1);
      return false;
    }
    cur_ = was;
    return true;
  }

  bool checkRange() {
    const int was = cur_;
    if (!accountRangeOf(fields_[kRange])) {
      cur_ = kRange;
      MSGLINE(frame_, kBadRange);
      blank(10);
      cur_ = was;
      enter(kRange);
      return false;
    }
    return true;
  }

  void showAccount() {
    std::string name;
    if (chart_ != nullptr) {
      frame_.guard([&] { name = readChartRecord(*chart_, account_).name; });
    }
    name.resize(20, ' ');
    s_.color(15, 0);
    s_.printAt(kAccountRow, 32,
               " " + std::to_string(accountNumber()) + " " + name + std::string(13, ' '));
  }

  // Record 11 gives 1100 and record 20 gives 1190.
  long accountNumber() const { return account_ * 10 + 990; }

  PeriodChoice choice() const {
    PeriodChoice c;
    c.period = {fields_[0], fields_[1], DATESERIAL(fields_[0]), DATESERIAL(fields_[1])};
    if (checking_) c.account = accountNumber();
    if (ranged_) {
      // The range can be taken without a test because Enter has already passed it through
      // checkRange(). Left blank it reads as 0 to 0, which the next lines widen to 1000 to 9000.
      c.range = *accountRangeOf(fields_[kRange]);
      if (c.range.from < 1000) c.range.from = 1000;
      if (c.range.to < 1000) c.range.to = 9000;
    }
    return c;
  }

  Frame& frame_;
  Screen& s_;
  bool checking_;
  bool ranged_;
  RecordFile* chart_;
  std::array<std::string, 3> fields_;
  std::string todayYy_;
  int cur_ = 0;
  int col_ = kFirstCol;
  bool typed_ = false;
  int account_ = kFirstChecking;
};

}  // namespace

int periodDateMessage(const std::string& text) {
  // The min keeps the subtraction from wrapping round when the text is longer than ten characters.
  const std::string t = text + std::string(10 - std::min<std::size_t>(10, text.size()), ' ');
  if (t[0] == ' ') return kMissing;
  const int month = static_cast<int>(basic::val(t.substr(0, 2)));
  const int day = static_cast<int>(basic::val(t.substr(3, 2)));
  if (const int msg = monthDayMessage(month, day)) return msg;
  const int year = yearOf(t);
  if (year < 1980) return kTooLow;
  if (year > 2079) return kTooHigh;
  return 0;
}

std::string fullPeriodDate(const std::string& text) {
  return two(static_cast<int>(basic::val(text.substr(0, 2)))) + "-" +
         two(static_cast<int>(basic::val(text.substr(3, 2)))) + "-" + std::to_string(yearOf(text));
}

std::optional<LedgerRange> accountRangeOf(const std::string& text) {
  const std::string t = text + std::string(10 - std::min<std::size_t>(10, text.size()), ' ');
  LedgerRange r;
  // "1000-9000" gives 100 and 900 from its two groups of three digits, hence 1000 and 9000.
  r.from = basic::recordNumberOf(basic::val(t.substr(0, 3))) * 10;
  r.to = basic::recordNumberOf(basic::val(t.substr(5, 3))) * 10;
  // A blank sub-account digit counts as 0. "1005-2005" gives 1000 to 2000 with sub-account 5,
  // while "1005-2000" is refused.
  const char subFrom = t[3] == ' ' ? '0' : t[3];
  const char subTo = t[8] == ' ' ? '0' : t[8];
  if (r.from > 9000 || r.to > 9000 || r.to < r.from || subFrom != subTo) return std::nullopt;
  r.sub = subFrom - '0';
  return r;
}

std::optional<PeriodChoice> periodScreen(Frame& frame, const std::string& itemText, bool checking,
                                         RecordFile* chart, bool accountRange) {
  PeriodForm form(frame, checking, chart, accountRange);
  return form.run(itemText);
}

}  // namespace korvu
