// The header every program shows on rows 1 to 4: the banner line, and five
// double-line boxes holding on row 3 the weekday (columns 3-11), the date
// (15-26), the title (30-51), the clock (55-66) and the module number
// (70-78).
//
// The date and weekday come from the system date text mm-dd-yyyy, through
// the start-up tables (DAYNAME, MONTAB) and one day-number formula:
//
//   n = 365 y + INT((y - 1) / 4) - INT(0.75 (INT((y - 1) / 100) + 1))
//       + the lengths of the months before m + d + (1 in a leap year, m > 2)
//   weekday = DAYNAME(((n - 1) mod 7) + 1)
//
// MONTAB gives February 28 days in every year; the leap day is counted only
// by the "+ 1" term, so it is counted once (1 March 1992 is a Sunday).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/context.h"
#include "platform/clock.h"
#include "platform/screen.h"

namespace korvu {

// Divisible by 400, or by 4 and not by 100.
bool isLeapYear(int year);
// The day number n above.
long dayNumber(int year, int month, int day);
// 1 (Sunday) to 7 (Saturday): the DAYNAME index of the date.
int weekdayOf(int year, int month, int day);

struct HeaderDate {
  int weekday = 1;       // DAYNAME index
  std::string dayName;   // 9 characters, "  Monday "
  std::string monthDay;  // "Jan 15": the abbreviation and STR$ of the day
  std::string year;      // ", 1991": a comma and STR$ of the year
};

// From the system date text "mm-dd-yyyy" (the numbers in characters 1-2,
// 4-5 and 7-10).
HeaderDate headerDate(std::string_view dateText);

// Screen places of the header.
namespace header {
inline constexpr int kRow = 3;
inline constexpr int kWeekdayCol = 3;
inline constexpr int kDateCol = 15;
inline constexpr int kYearCol = 21;
inline constexpr int kTitleCol = 30;
inline constexpr int kClockCol = 55;
inline constexpr int kModuleCol = 70;
}  // namespace header

// Paints rows 1 to 4 of the active page: the banner line in colour SCRCOLOR
// on 0; the five boxes in 7 on 0; their fields blank in 0 on SCRCOLOR (the
// title box in 0 on 7); the weekday, the date with the year at column 21,
// and `moduleText` ("Module 38") in 0 on SCRCOLOR. The caller prints its
// title at column 30 and runs the clock.
void paintHeader(Screen& screen, const Context& context, const HeaderDate& date,
                 std::string_view moduleText);
// The page cleared in 7 on 0, then paintHeader, and the product title
// (SHOWTITLE's long form) in the title box in 0 on 7.
void paintTitledHeader(Screen& screen, const Context& context, const HeaderDate& date,
                       std::string_view moduleText);

// Only the weekday and the date fields, in 0 on SCRCOLOR (after midnight).
void showHeaderDate(Screen& screen, const Context& context, const HeaderDate& date);
// The same from inside a key wait: the cursor and the colour are put back.
void showNewDayDate(Screen& screen, const Context& context, const HeaderDate& date);

// Runs `paint` on hidden page 1 and then shows the page, on a colour
// display; on a monochrome one `paint` draws straight onto page 0.
void paintHidden(Screen& screen, const Context& context, const std::function<void()>& paint);

}  // namespace korvu
