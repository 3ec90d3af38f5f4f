/*
 * Turns the system date text into a weekday and display texts, and paints them with the boxes in
 * the top four rows. headerDate cuts out the numbers, and weekdayOf reduces dayNumber's count to
 * an index into the day names. The painting functions take the finished HeaderDate, so a date
 * change needs only a new one and a repaint of two fields. They leave colour and cursor changed,
 * except showNewDayDate, which restores both.
 */
#include "frame/header.h"

#include <string>

#include "frame/box_drawing.h"
#include "frame/passing.h"
#include "frame/title.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"

namespace korvu {

namespace {

// The banner line: a row of lower half blocks resting on the header boxes.
constexpr char kBannerBlock = box::kLowerHalfBlock;

// Columns of the field only; the frame stands one column outside on each side, so {3, 11} is
// framed at 2 and 12.
struct Box {
  int first;  // first column of the field inside the box
  int last;
  bool title;
};
constexpr Box kBoxes[] = {
    {3, 11, false}, {15, 26, false}, {30, 51, true}, {55, 66, false}, {70, 78, false},
};

// A text too short to reach pos gives 0, where substr would throw.
int digitsAt(std::string_view text, std::size_t pos, std::size_t len) {
  if (pos >= text.size()) return 0;
  return static_cast<int>(basic::val(text.substr(pos, len)));
}

}  // namespace

bool isLeapYear(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// The INT terms count leap days of earlier years only, so this year's is added at the end. For 1
// March 1992: 727080 + 497 - 15 + 59 + 1 + 1 = 727623, and 727622 mod 7 is 0, a Sunday.
long dayNumber(int year, int month, int day) {
  const StartTables& t = startTables();
  const long y = year;
  long n = 365 * y + static_cast<long>(basic::intFloor((y - 1) / 4.0)) -
           static_cast<long>(basic::intFloor(0.75 * (basic::intFloor((y - 1) / 100.0) + 1)));
  for (int m = 1; m < month && m <= 12; ++m) {
    n += static_cast<long>(basic::val(t.monthDays[m]));
  }
  n += day;
  if (isLeapYear(year) && month > 2) n += 1;
  return n;
}

int weekdayOf(int year, int month, int day) {
  long w = (dayNumber(year, month, day) - 1) % 7;
  // % keeps the sign of a negative count; adding 7 keeps the result within 1 to 7, a valid table
  // index.
  if (w < 0) w += 7;
  return static_cast<int>(w) + 1;
}

HeaderDate headerDate(std::string_view dateText) {
  const int m = digitsAt(dateText, 0, 2);
  const int d = digitsAt(dateText, 3, 2);
  const int y = digitsAt(dateText, 6, 4);
  const StartTables& t = startTables();
  HeaderDate h;
  h.weekday = weekdayOf(y, m, d);
  h.dayName = t.dayname[h.weekday];
  // A month outside 1 to 12 gets three blanks instead of reading past the table.
  const std::string abbrev = (m >= 1 && m <= 12) ? t.monthAbbrev[m] : std::string("   ");
  h.monthDay = abbrev + basic::strSingle(static_cast<float>(d));
  h.year = "," + basic::strSingle(static_cast<float>(y));
  return h;
}

void paintTitledHeader(Screen& screen, const Context& context, const HeaderDate& date,
                       std::string_view moduleText) {
  screen.color(7, 0);
  screen.cls();
  paintHeader(screen, context, date, moduleText);
  // paintHeader ends in the module field's colour and place, so both are set again for the title.
  screen.color(0, 7);
  screen.locate(header::kRow, header::kTitleCol);
  SHOWTITLE(screen, context, 0);
}

void showHeaderDate(Screen& screen, const Context& context, const HeaderDate& date) {
  screen.color(0, context.screenColor());
  screen.printAt(header::kRow, header::kWeekdayCol, date.dayName);
  // Blanked first because day lengths differ: "Feb 1" over "Jan 31" would otherwise leave the old
  // 1 in column 20 and read "Feb 11".
  screen.printAt(header::kRow, header::kDateCol, std::string(12, ' '));
  screen.printAt(header::kRow, header::kDateCol, date.monthDay);
  screen.printAt(header::kRow, header::kYearCol, date.year);
}

void showNewDayDate(Screen& screen, const Context& context, const HeaderDate& date) {
  const int row = screen.row(), col = screen.col();
  const int fg = screen.foreground(), bg = screen.background();
  showHeaderDate(screen, context, date);
  screen.color(fg, bg);
  screen.locate(row, col);
}

void paintHidden(Screen& screen, const Context& context, const std::function<void()>& paint) {
  const bool hidden = !context.monochrome();
  if (hidden) screen.setActivePage(1);
  paint();
  if (hidden) {
    // Copied only once complete, so no half-painted page shows; drawing then returns to page 0.
    screen.copyPage(1, 0);
    screen.setActivePage(0);
  }
}

void paintHeader(Screen& screen, const Context& context, const HeaderDate& date,
                 std::string_view moduleText) {
  const int colour = context.screenColor();
  screen.color(colour, 0);
  screen.printAt(1, 1, std::string(79, kBannerBlock));

  screen.color(7, 0);
  for (int row = 2; row <= 4; ++row) screen.printAt(row, 1, std::string(80, ' '));
  for (const Box& b : kBoxes) {
    const auto width = static_cast<std::size_t>(b.last - b.first + 1);
    // Set on each pass, since the previous box's fill left its field colour behind.
    screen.color(7, 0);
    drawBox(screen, 2, b.first - 1, 4, b.last + 1, BoxLine::Double, false);
    screen.color(0, b.title ? 7 : colour);
    screen.printAt(3, b.first, std::string(width, ' '));
  }
  showHeaderDate(screen, context, date);
  screen.color(0, colour);
  // Cut to the field's 9 columns, or a longer text would run over the frame at column 79.
  screen.printAt(header::kRow, header::kModuleCol, moduleText.substr(0, 9));
}

}  // namespace korvu
