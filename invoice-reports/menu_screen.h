// The Invoice Reports menu, in one place: every row, column, text and
// colour the menu draws, and its moves.
//
//   row  1      banner line                      (header, colour SCRCOLOR on 0)
//   rows 2-4    header boxes: weekday, date, product title (0 on 7), clock,
//               "Module 39"
//   rows 6-24   double-line frame, columns 2-79; title box on rows 6-8 with
//               "   Invoice  Reports   " at row 7, column 30 (0 on SCRCOLOR)
//   rows 12-20  two columns of five choices at columns 13 and 47, every
//               other row (7 on 0; the current one 0 on SCRCOLOR)
//   rows 21-23  the report prompts, from column 28
//   row 25      "SYSXXX:" and STATTEXT (15 on 0); the message line; the
//               key-state text at 61; each key blanks columns 1-50
//
// Right and Left both cross to the other column, same row.
#pragma once

#include <array>
#include <string_view>

#include "frame/report_program.h"
#include "platform/screen.h"

namespace korvu {

namespace invoice_menu {
inline constexpr const char* kModuleText = "Module 39";

inline constexpr int kChoiceCount = 10;
inline constexpr int kPerColumn = 5;
inline constexpr int kLeftCol = 13;
inline constexpr int kRightCol = 47;
// Choice i: 0 to 4 the left column, 5 to 9 the right one, top down.
inline constexpr std::array<std::string_view, kChoiceCount> kChoices = {
    "Invoices By  Invoice #", "Invoices By Customer #", "Invoices By  Date Sold",
    "Invoices By Salesclerk", "Invoices By Unpaid COD", "Invoices By  Tax Codes",
    "Invoices With  Returns", "Invoices With Balances", "Invoices By Line Items",
    "Exit / Leave This Menu",
};
constexpr int choiceRow(int i) {
  return 12 + 2 * (i % kPerColumn);
}
constexpr int choiceCol(int i) {
  return i < kPerColumn ? kLeftCol : kRightCol;
}
// The help topic of choice i: row / 2 - 5 on the left (1 to 5), row / 2 - 1
// on the right (5 to 9).
constexpr int helpTopic(int i) {
  return i < kPerColumn ? choiceRow(i) / 2 - 5 : choiceRow(i) / 2 - 1;
}
constexpr int otherColumn(int i) {
  return (i + kPerColumn) % kChoiceCount;
}

inline constexpr int kStatusRow = 25;
inline constexpr int kStatusBlankCols = 50;  // each key blanks columns 1-50
inline constexpr int kPromptCol = 28;

inline constexpr ReportMenu kMenu = {
    {kModuleText, "   Invoice  Reports   ", 6, 24, kChoices, choiceRow, choiceCol, kStatusRow, 47},
    helpTopic,
    otherColumn,
    otherColumn,
    {kStatusRow, kStatusBlankCols, 15, false},
};
}  // namespace invoice_menu

// Columns 1-50 of row 25 blank (each key at the menu).
void clearInvoiceStatus(Screen& s);
// Rows `first` to 23 blank for `width` columns from column 28 (a prompt
// left).
void clearPromptRows(Screen& s, int first, int width);

}  // namespace korvu
