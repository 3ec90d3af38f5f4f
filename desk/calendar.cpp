/*
 * Shows one month in a box over the caller's screen and redraws it after each key until Esc or F8.
 * The frame, weekday heads and key hints are painted once; after that drawMonth rewrites only the
 * title and the day numbers, placed by monthLayout, which is plain arithmetic on year and month.
 * The keys change nothing but year_ and month_, and today() must fill these from the clock before
 * the first drawing.
 */
#include "desk/calendar.h"

#include <array>
#include <string>
#include <string_view>

#include "desk/desk_session.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"

namespace korvu {

namespace {

// The name carries the comma and the leading blanks of the title, so it is printed as it stands.
struct Month {
  std::string_view name;
  int days;
  int daysBefore;  // in a common year
};

constexpr std::array<Month, 12> kMonths{{
    {" January,", 31, 0},
    {" February,", 28, 31},
    {"   March,", 31, 59},
    {"   April,", 30, 90},
    {"   May,", 31, 120},
    {"   June,", 30, 151},
    {"   July,", 31, 181},
    {"  August,", 31, 212},
    {"September,", 30, 243},
    {" October,", 31, 273},
    {" November,", 30, 304},
    {" December,", 31, 334},
}};

// The box: columns 21 to 56, rows 3 to 22, black on white, its shadow on
// row 2 and in column 57; the grid's seven cells of 4 columns between bars.
constexpr int kLeft = 21;
constexpr int kRight = 56;
constexpr int kTop = 3;
constexpr int kBottom = 22;
constexpr int kTitleRow = 4;
constexpr int kTitleCol = 31;
constexpr int kFirstWeekRow = 8;
constexpr int kFirstDayCol = 23;
// The most a month can need: six empty cells before a 1st on Saturday, then 31 days. The last
// index, 36, is the Monday of the sixth week.
constexpr int kCells = 37;
constexpr int kFirstYear = 1;
// Keeps the year within the title's four digits.
constexpr int kLastYear = 9999;

bool leapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// A grid line: the left end, then for each of the seven cells its 4-column
// fill and the character after it (the last cell's is the right end).
std::string gridLine(char left, std::string_view cell, char middle, char right) {
  // Every line comes to 1 + 7 * (4 + 1) = 36 columns, the width of the box from kLeft to kRight.
  std::string line(1, left);
  for (int i = 0; i < 7; ++i) {
    line += cell;
    line += i < 6 ? middle : right;
  }
  return line;
}

class Calendar {
 public:
  explicit Calendar(DeskSession& session) : d_(session), s_(session.screen) {}

  void run() {
    // The box and its shadow.
    d_.setCovered([](int r, int c) {
      // Takes in the shadow as well as the box: rows 2 to 22, columns 21 to 57.
      return r >= kTop - 1 && r <= kBottom && c >= kLeft && c <= kRight + 1;
    });
    today();
    drawBox();
    drawMonth();
    d_.tone(kShowHz, kShowTicks);
    for (;;) {
      const int k = d_.waitKey(false);
      if (k == key::kEsc || k == key::kF8) return;
      switch (k) {
        case key::kPgDn:
          if (month_ == 12) {
            // The month wraps only if the year can move too, so PgDn in December 9999 changes
            // nothing instead of jumping back to January of the same year.
            if (year_ < kLastYear) {
              month_ = 1;
              ++year_;
            }
          } else {
            ++month_;
          }
          break;
        case key::kPgUp:
          if (month_ == 1) {
            if (year_ > kFirstYear) {
              month_ = 12;
              --year_;
            }
          } else {
            --month_;
          }
          break;
        case key::kCtrlPgDn:
          if (year_ < kLastYear) ++year_;
          break;
        case key::kCtrlPgUp:
          if (year_ > kFirstYear) --year_;
          break;
        case key::kHome:
          // Reads the clock again, so after midnight Home follows the new date.
          today();
          break;
        default:
          break;  // drawn again unchanged
      }
      drawMonth();
    }
  }

 private:
  void today() {
    const std::string date = d_.platform.clock.dateText();  // mm-dd-yyyy
    // From "12-27-2026" the pieces are "12" and "2026". The month later serves as an index into
    // kMonths, so it has to be 1 to 12.
    month_ = static_cast<int>(basic::val(date.substr(0, 2)));
    year_ = static_cast<int>(basic::val(date.substr(6, 4)));
  }

  void drawBox() {
    s_.color(8, 0);
    s_.printAt(kTop - 1, kLeft, std::string(kRight - kLeft + 1, box::kLowerHalfBlock));
    // The side shadow ends one row above the bottom of the box.
    for (int r = kTop; r <= kBottom - 1; ++r) {
      s_.printAt(r, kRight + 1, std::string(1, box::kRightHalfBlock));
    }
    s_.color(0, 7);
    const std::string blank(kRight - kLeft + 1, ' ');
    const std::string horizontal(4, box::kHorizontal);
    const std::string dbl(4, box::kDoubleHorizontal);
    const std::string cells = gridLine(box::kVertical, "    ", box::kVertical, box::kVertical);
    s_.printAt(3, kLeft, blank);
    s_.printAt(4, kLeft, blank);
    s_.printAt(5, kLeft, gridLine(box::kTopLeft, horizontal, '\xC2', box::kTopRight));
    std::string heads(1, box::kVertical);
    for (std::string_view day : {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."}) {
      heads += day;
      heads += box::kVertical;
    }
    s_.printAt(6, kLeft, heads);
    s_.printAt(7, kLeft, gridLine('\xC6', dbl, '\xD8', '\xB5'));
    for (int r = kFirstWeekRow; r <= 18; ++r) {
      // Weeks take the even offsets, rows 8, 10 and so on to 18, with a rule between each two: six
      // weeks and five rules.
      if ((r - kFirstWeekRow) % 2 == 0) {
        s_.printAt(r, kLeft, cells);
      } else {
        s_.printAt(r, kLeft, gridLine(box::kLeftTee, horizontal, '\xC5', box::kRightTee));
      }
    }
    s_.printAt(19, kLeft, gridLine(box::kBottomLeft, horizontal, '\xC1', box::kBottomRight));
    // The three hints are padded to the full 36 columns, so they also fill the box's background on
    // their rows.
    s_.printAt(20, kLeft, " Press PgUp / PgDn to change months ");
    s_.printAt(21, kLeft, " Press Ctrl+PgUp / Dn to change yrs ");
    s_.printAt(22, kLeft, " Press Esc to leave calendar screen ");
  }

  void drawMonth() {
    const int c = d_.colour();
    // On white and bright white screens, as on monochrome, the text is black instead of red. The
    // colour stays set for the day numbers below, not just the title.
    if (d_.monochrome() || c == 7 || c == 15) {
      s_.color(0, 7);
    } else {
      s_.color(4, 7);
    }
    const Month& m = kMonths[static_cast<std::size_t>(month_ - 1)];
    std::string year = std::to_string(year_);
    // Year 5 becomes "0005". The min keeps the unsigned subtraction from wrapping if the text is
    // ever longer than four.
    year.insert(0, 4 - std::min<std::size_t>(4, year.size()), '0');
    // The names differ in length: the row is blanked first, so a shorter
    // title leaves nothing of the longer one before it.
    s_.printAt(kTitleRow, kTitleCol, std::string(kRight - kTitleCol + 1, ' '));
    s_.printAt(kTitleRow, kTitleCol, std::string(m.name) + " " + year + " ");
    const MonthLayout layout = monthLayout(year_, month_);
    // Goes through all the cells, not just the month's days: the blanks wipe out numbers left by
    // the month shown before.
    for (int i = 0; i < kCells; ++i) {
      std::string text = "  ";
      if (i >= layout.firstWeekday && i <= layout.firstWeekday + layout.days - 1) {
        const int day = i - layout.firstWeekday + 1;
        text = (day < 10 ? " " : "") + std::to_string(day);
      }
      // With the 1st on a Tuesday, cell 30 is the 29th: row 8 + 2 * 4 = 16, column 23 + 5 * 2 =
      // 33. The step of 5 is a cell and its bar.
      s_.printAt(kFirstWeekRow + 2 * (i / 7), kFirstDayCol + 5 * (i % 7), text);
    }
  }

  DeskSession& d_;
  Screen& s_;
  // Not a year the calendar can show; today() replaces it before use.
  int year_ = 0;
  int month_ = 1;
};

}  // namespace

// The month must be 1 to 12, as it indexes the table unchecked. The year is not limited to the
// range the keys allow.
MonthLayout monthLayout(int y, int month) {
  const Month& m = kMonths[static_cast<std::size_t>(month - 1)];
  const bool leap = leapYear(y);
  const int days = m.days + (leap && month == 2 ? 1 : 0);
  // A leap day moves the 1st only of the months after February.
  const int before = m.daysBefore + (leap && month > 2 ? 1 : 0);
  const auto floorDiv = [](int a, int b) {
    // Rounds down where C++ division rounds towards zero, so that years before 1 count their leap
    // days correctly: -1 by 4 gives -1, not 0.
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
  };
  const int c = floorDiv(y - 1, 100);
  // A common year is 52 weeks and a day, so each year moves the weekday by one and each earlier
  // leap day by one more; centuries are taken out except every fourth. December 2026: 2026 + 506 -
  // (20 - 5) + 334 = 2851, which leaves 2, a Tuesday.
  int w = (y + floorDiv(y - 1, 4) - (c - floorDiv(c, 4)) + before) % 7;
  // The remainder takes the sign of the dividend, so it can be negative for early years.
  if (w < 0) w += 7;
  return {w, days};
}

void CALENDAR(DeskSession& session) {
  Calendar(session).run();
}

}  // namespace korvu
