/*
 * Asks for the number range, dates, clerk and tax answer that the reports need. A prompt function
 * draws its labels, builds a PromptForm with the fields and passes run a check that validates one
 * field, fills in defaults and stores the value. Typed text lives in the screen cells alone, so
 * checks read it back from there and show the normalised value in its place. DateChecks ties the
 * two date fields together, the end date taking its year from the start. Esc gives an empty
 * optional.
 */
#include "invoice-reports/prompts.h"

#include <string>
#include <vector>

#include "frame/date_entry.h"
#include "frame/frame.h"
#include "frame/header.h"
#include "frame/message_line.h"
#include "frame/text_functions.h"
#include "invoice-reports/menu_screen.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "records/field_codec.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

// Message numbers for MSGLINE. monthDayMessage returns numbers for the same use, with 0 meaning
// that month and day are accepted.
constexpr int kStartOfField = 1;
constexpr int kEndOfField = 2;
constexpr int kInvalidKey = 3;
constexpr int kNotNumeric = 4;
constexpr int kMissing = 8;
constexpr int kTooHigh = 15;
constexpr int kTooLow = 16;
constexpr int kEndBeforeStart = 88;

constexpr int kPromptCol = invoice_menu::kPromptCol;

enum class Kind { Number, StartDate, EndDate, Clerk };

// The cells first to last, both included, hold the text; pointer is the column of the marker
// beside the field.
struct Field {
  Kind kind;
  int row;
  int first;
  int last;
  int pointer;
};

// Adding 100 keeps the leading zero: 7 becomes 107 and then 07.
std::string two(int v) {
  const std::string s = std::to_string(100 + v);
  return s.substr(s.size() - 2);
}

// The form the prompts share: the fields, the cursor, the key loop.
class PromptForm {
 public:
  PromptForm(Frame& frame, std::vector<Field> fields)
      : frame_(frame), s_(frame.platform.screen), fields_(std::move(fields)) {}

  // The key loop; `check(i)` checks field i (false: refused, the cursor
  // on it). True on an accepted Enter, false on Esc.
  template <typename Check>
  bool run(Check check, int firstRow, int width) {
    enter(0);
    for (;;) {
      s_.locate(fields_[cur_].row, col_);
      s_.setCursorVisible(true);
      const int k = frame_.platform.keyboard.wait(frame_.idle);
      switch (k) {
        case key::kEsc:
          s_.setCursorVisible(false);
          clearPromptRows(s_, firstRow, width);
          return false;
        case key::kIns:
          break;
        case key::kBackspace:
          backspace();
          break;
        case key::kTab:
        case key::kDown:
        case key::kShiftTab:
        case key::kUp:
          if (check(cur_)) {
            const int n = static_cast<int>(fields_.size());
            // Going back is n - 1 steps forward, so the remainder stays non-negative: with three
            // fields, field 0 goes to (0 + 2) % 3 = 2.
            const int step = (k == key::kTab || k == key::kDown) ? 1 : n - 1;
            enter((cur_ + step) % n);
          } else {
            enter(cur_);
          }
          break;
        // Checks all fields from the first, not just the current one, so Enter works from anywhere
        // and untouched fields get their defaults. The first refusal takes the cursor there.
        case key::kEnter: {
          bool ok = true;
          for (int i = 0; i < static_cast<int>(fields_.size()); ++i) {
            if (!check(i)) {
              enter(i);
              ok = false;
              break;
            }
          }
          if (ok) {
            s_.setCursorVisible(false);
            // An accepted form stays on the screen apart from its marker; only Esc blanks the
            // rows.
            PTRERASE(frame_, fields_[cur_].row, fields_[cur_].pointer);
            return true;
          }
          break;
        }
        default:
          typed(k);
      }
    }
  }

  // Reads the cells as they stand, so anything printed over a field changes its value.
  std::string text(int i) const {
    const Field& f = fields_[i];
    return FNSCRSTR(s_, f.row, f.first, f.last);
  }
  std::string cells(int i, int first, int last) const {
    return FNSCRSTR(s_, fields_[i].row, first, last);
  }
  void show(int i, int col, const std::string& t) {
    s_.color(15, 0);
    s_.printAt(fields_[i].row, col, t);
  }
  void blank(int i) {
    const Field& f = fields_[i];
    show(i, f.first, std::string(static_cast<std::size_t>(f.last - f.first + 1), ' '));
  }
  // Moves the cursor to field i (its first column).
  void enter(int i) {
    PTRERASE(frame_, fields_[cur_].row, fields_[cur_].pointer);
    cur_ = i;
    col_ = fields_[i].first;
    PTRMARK(frame_, fields_[i].row, fields_[i].pointer);
  }
  Frame& frame() { return frame_; }

 private:
  void backspace() {
    const Field& f = fields_[cur_];
    if (col_ <= f.first) {
      MSGLINE(frame_, kStartOfField);
      return;
    }
    --col_;
    show(cur_, col_, " ");
  }

  // The last column digits go to (the end date's month and day end at 47).
  int lastDigitCol(const Field& f) const { return f.kind == Kind::EndDate ? 47 : f.last; }

  // The order matters: separators are drawn first, then the end of the field is tested, and only
  // then does a digit in the first column wipe the old content, so a refused key erases nothing.
  void typed(int k) {
    const Field& f = fields_[cur_];
    const bool isDate = f.kind == Kind::StartDate || f.kind == Kind::EndDate;
    if (k < '0' || k > '9') {
      MSGLINE(frame_, isDate ? kInvalidKey : kNotNumeric);
      return;
    }
    if (isDate) {
      if (col_ == 45) show(cur_, col_++, "-");
      // Typing 011191 draws the dash after 01, then -19 after 11, and puts 91 in columns 51 and
      // 52. The cases for columns 49 and 50 restore what backspace has wiped from the century.
      if (f.kind == Kind::StartDate) {
        if (col_ == 48) {
          show(cur_, 48, "-19");
          col_ = 51;
        } else if (col_ == 49) {
          show(cur_, 49, "19");
          col_ = 51;
        } else if (col_ == 50) {
          show(cur_, 50, "9");
          col_ = 51;
        }
      } else if (col_ == 48) {
        show(cur_, 48, "-");
        col_ = 49;
      }
    }
    if (col_ > lastDigitCol(f)) {
      MSGLINE(frame_, kEndOfField);
      return;
    }
    if (col_ == f.first) {
      // The end date's month and day only: its year stays shown.
      if (f.kind == Kind::EndDate) {
        show(cur_, f.first, "      ");
      } else {
        blank(cur_);
      }
    }
    show(cur_, col_, std::string(1, static_cast<char>(k)));
    ++col_;
    if (f.kind == Kind::StartDate && col_ == 53) century();
  }

  // The century of a typed two-digit year, by the year rule.
  void century() {
    const std::string yy = cells(cur_, 51, 52);
    const int y = fullYear(static_cast<int>(basic::val(yy)));
    show(cur_, 49, std::to_string(y).substr(0, 2));
  }

  Frame& frame_;
  Screen& s_;
  std::vector<Field> fields_;
  int cur_ = 0;
  int col_ = 0;
};

// The labels are padded with spaces past the entry cells. Without that, characters left from an
// earlier prompt would be read back as input.
void showPromptText(Frame& frame, int row, const std::string& t) {
  Screen& s = frame.platform.screen;
  s.color(frame.context.screenColor(), 0);
  s.printAt(row, kPromptCol, t);
}

struct Today {
  int month, day, year;
};
Today today(Frame& frame) {
  const std::string t = frame.platform.clock.dateText();
  return {static_cast<int>(basic::val(t.substr(0, 2))),
          static_cast<int>(basic::val(t.substr(3, 2))),
          static_cast<int>(basic::val(t.substr(6, 4)))};
}

std::string dateText(int m, int d, int y) {
  return two(m) + "-" + two(d) + "-" + std::to_string(y);
}

// The date rows' state and checks, shared by the date range and the clerk
// prompt. `start` and `end` are the indexes of the two date fields.
struct DateChecks {
  PromptForm& form;
  int start;
  int end;
  // Zero until a start date has been accepted; checkEnd relies on this.
  int year = 0;
  DateRange range;

  // A blank field means today. Nothing is stored until month, day and year have passed, and the
  // accepted year is also shown in the end date's row.
  bool checkStart() {
    Frame& frame = form.frame();
    const std::string t = form.text(start);
    int m = 0;
    int d = 0;
    int y = 0;
    if (field::isBlank(t)) {
      const Today td = today(frame);
      m = td.month;
      d = td.day;
      y = td.year;
    } else {
      m = static_cast<int>(basic::val(t.substr(0, 2)));
      d = static_cast<int>(basic::val(t.substr(3, 2)));
      y = static_cast<int>(basic::val(t.substr(6, 4)));
    }
    int msg = monthDayMessage(m, d);
    if (msg == 0 && y < kFirstEnteredYear) msg = kTooLow;
    if (msg == 0 && y > kLastEnteredYear) msg = kTooHigh;
    if (msg != 0) {
      MSGLINE(frame, msg);
      form.blank(start);
      return false;
    }
    year = y;
    range.start = dateText(m, d, y);
    range.startKey = dayKeyOf(range.start);
    form.show(start, 43, range.start);
    form.show(end, 49, std::to_string(y));
    return true;
  }

  bool checkEnd() {
    Frame& frame = form.frame();
    // In the clerk form, going back from the first field lands on the end date before the start
    // has been checked, so the start is checked here first.
    if (year == 0 && !checkStart()) return false;
    const std::string t = form.cells(end, 43, 47);
    int m = 0;
    int d = 0;
    if (field::isBlank(t)) {
      const Today td = today(frame);
      m = td.month;
      d = td.day;
    } else {
      m = static_cast<int>(basic::val(t.substr(0, 2)));
      d = static_cast<int>(basic::val(t.substr(3, 2)));
    }
    int msg = monthDayMessage(m, d);
    // Both dates share one year, so a range cannot run past December: 12-20-1991 with an end of
    // 01-05 becomes 01-05-1991 and is refused. The same day for both is accepted.
    const std::string text = dateText(m, d, year);
    if (msg == 0 && dayKeyOf(text) < range.startKey) msg = kEndBeforeStart;
    if (msg != 0) {
      MSGLINE(frame, msg);
      // Six blanks clear month, day and the dash after them, leaving the year from column 49.
      form.show(end, 43, "      ");
      return false;
    }
    range.end = text;
    range.endKey = dayKeyOf(text);
    form.show(end, 43, text);
    return true;
  }
};

const Field kStartDateField{Kind::StartDate, 22, 43, 52, 42};
const Field kEndDateField{Kind::EndDate, 23, 43, 52, 42};

void showDateRows(Frame& frame) {
  showPromptText(frame, 22, "Starting Date             ");
  showPromptText(frame, 23, "Ending   Date             ");
}

}  // namespace

// Expects MM-DD-YYYY. Range ends and receipt dates both pass through here, which makes their keys
// comparable.
long dayKeyOf(const std::string& t) {
  return dayNumber(static_cast<int>(basic::val(t.substr(6, 4))),
                   static_cast<int>(basic::val(t.substr(0, 2))),
                   static_cast<int>(basic::val(t.substr(3, 2))));
}

std::optional<NumberRange> numberRangePrompt(Frame& frame, NumberKind kind, long count) {
  showPromptText(frame, 22, "  Enter Start #           ");
  showPromptText(frame, 23, "  Enter End   #           ");
  PromptForm form(frame, {{Kind::Number, 22, 47, 51, 44}, {Kind::Number, 23, 47, 51, 44}});
  NumberRange range;
  auto check = [&](int i) {
    long v = basic::recordNumberOf(basic::val(form.text(i)));
    if (i == 0) {
      if (v < 1) v = kind == NumberKind::Invoices ? 1 : 2;
      range.start = v;
    } else {
      // A missing or too large end becomes the last record: with 3 receipts, 9 turns into 3. A
      // start of 5 is then refused here, since the start alone is not held against count. With no
      // records, no range is accepted.
      if (v < 1 || v > count) v = count;
      range.end = v;
      if (range.start == 0) {
        long s = basic::recordNumberOf(basic::val(form.text(0)));
        range.start = s < 1 ? (kind == NumberKind::Invoices ? 1 : 2) : s;
      }
      if (range.end < range.start) {
        MSGLINE(frame, kTooHigh);
        form.blank(1);
        return false;
      }
    }
    form.show(i, 47, basic::printUsing("#####", static_cast<double>(v)));
    return true;
  };
  if (!form.run(check, 22, 26)) return std::nullopt;
  return range;
}

std::optional<DateRange> dateRangePrompt(Frame& frame) {
  showDateRows(frame);
  PromptForm form(frame, {kStartDateField, kEndDateField});
  DateChecks dates{form, 0, 1, 0, {}};
  auto check = [&](int i) { return i == 0 ? dates.checkStart() : dates.checkEnd(); };
  if (!form.run(check, 22, 26)) return std::nullopt;
  return dates.range;
}

std::optional<ClerkSelection> clerkPrompt(Frame& frame) {
  showPromptText(frame, 21, "Sales Clerk #            ");
  showDateRows(frame);
  PromptForm form(frame, {{Kind::Clerk, 21, 43, 44, 42}, kStartDateField, kEndDateField});
  // The indexes are the places of the date fields in this form, where the clerk comes first.
  DateChecks dates{form, 1, 2, 0, {}};
  ClerkSelection sel;
  auto check = [&](int i) {
    if (i == 1) return dates.checkStart();
    if (i == 2) return dates.checkEnd();
    const std::string t = form.text(0);
    if (field::isBlank(t)) {
      MSGLINE(frame, kMissing);
      return false;
    }
    // Two cells limit the number to 99; whether such a clerk exists is not checked here.
    const int c = static_cast<int>(basic::val(t));
    if (c < 1) {
      MSGLINE(frame, kTooLow);
      form.blank(0);
      return false;
    }
    sel.clerk = c;
    return true;
  };
  if (!form.run(check, 21, 25)) return std::nullopt;
  sel.dates = dates.range;
  return sel;
}

// Waits until Y or N is pressed, ignoring other keys, Esc included. The question stays on row 21
// until something prints over it.
bool includeSalesTax(Frame& frame) {
  showPromptText(frame, 21, " Include Sales Tax?(Y/N) ");
  for (;;) {
    const int k = frame.platform.keyboard.wait(frame.idle);
    if (k == 'Y' || k == 'y') return true;
    if (k == 'N' || k == 'n') return false;
  }
}

}  // namespace korvu
