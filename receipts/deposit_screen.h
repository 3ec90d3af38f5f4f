// The screen of the Cash Receipts Journal, in one place: every row,
// column, text and colour the program draws.
//
//   rows 1-4    header boxes: weekday, date, product title, clock, "Module 47"
//   rows 6-24   double-line frame, columns 2-79; title box on rows 6-8 with
//               " Make Deposits  (C/R) " at row 7, column 30 (0 on SCRCOLOR)
//   rows 9-10   column headings from column 5
//   rows 12-20  batch line i on row 10 + 2i; its check number on the row
//               below: source account typed at 5-8 (pointer 4), check
//               number at 21-26 (pointer 20, "Check # " at 12), destination
//               at 36-39 (pointer 35), amount at 67-75 (pointer 66)
//   row 22      a rule over the total, columns 68-76
//   row 23      "Number of Batch Entries -" (count at 30), "Batch Total"
//               (total at 67)
//   row 25      "SYSXXX:" and STATTEXT at start, then the message line and
//               the key-state text at 61
#pragma once

#include <string>
#include <string_view>

#include "cash-journal/journal_screen.h"
#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu {

namespace deposit_screen {
inline constexpr const char* kModuleText = "Module 47";
inline constexpr const char* kTitle = " Make Deposits  (C/R) ";
inline constexpr int kTitleRow = 7;
inline constexpr int kTitleCol = 30;

inline constexpr int kLines = 5;
inline constexpr int kFirstLineRow = 12;

// Pointer columns: they name the fields.
inline constexpr int kSourceField = 4;
inline constexpr int kCheckField = 20;
inline constexpr int kDestinationField = 35;
inline constexpr int kAmountField = 66;

inline constexpr int kSourceFirst = 5;  // typing 5-8; shown 5-9
inline constexpr int kSourceEnd = 9;    // a key here: end of field
inline constexpr int kSourceName = 12;  // the chart name, 20 characters
inline constexpr int kCheckLabel = 12;  // "Check # "
inline constexpr int kCheckFirst = 21;  // typing 21-26
inline constexpr int kCheckEnd = 27;
inline constexpr int kDestFirst = 36;  // typing 36-39; shown 36-40
inline constexpr int kDestEnd = 40;
inline constexpr int kDestName = 43;
inline constexpr int kAmountFirst = 67;  // typing 67-75; shown 67-76
inline constexpr int kAmountEnd = 76;
inline constexpr int kAccountBlank = 27;  // cells blanked by a new account

inline constexpr int kTotalsRow = 23;
inline constexpr int kCountCol = 30;
inline constexpr int kTotalCol = 67;
inline constexpr int kMessageRow = journal_screen::kMessageRow;
inline constexpr int kMessageCol = journal_screen::kMessageCol;
inline constexpr int kStoppedRow = journal_screen::kStoppedRow;

inline constexpr const char* kAmountMask = "$##,###.##";
inline constexpr const char* kAccountMask = "#####";

constexpr int lineRow(int line) {
  return kFirstLineRow + 2 * (line - 1);
}
}  // namespace deposit_screen

// Rows 1 to 25 as the program starts. The caller runs the clock.
void paintDepositScreen(Screen& s, const Context& c, const HeaderDate& date);

// An accepted account: the number with "#####" at `col`, its name at
// `nameCol`, in 7 on 0.
void drawAccount(Screen& s, int row, int col, int nameCol, long account, std::string_view name);
// "Check # " at column 12 of `row` in SCRCOLOR on 0.
void drawCheckLabel(Screen& s, const Context& c, int row);
// An amount with "$##,###.##" at `col` of `row`, 7 on 0.
void drawAmount(Screen& s, int row, int col, double amount);
// The count at row 23, column 30, and the total at column 67.
void drawTotals(Screen& s, int count, double total);

}  // namespace korvu
