// The check screen of the Cash Disbursements Journal, in one place: its
// rows, columns, texts and colours.
//
//   rows 1-4    header boxes: weekday, date, product title, clock, "Module 48"
//   rows 7-24   double-line frame, columns 2-79, " Write a Check  (C/D) "
//               set into its top line at column 30
//   row 10      checking account (typed 5-8, pointer 4), its name at 13,
//               check date 36-45 (pointer 35), check number shown in
//               48-60 (typed 49-55, pointer 48), balance at 66
//   rows 13-21  the nine check lines: control number (typed 5-9, pointer
//               4, shown in 5-17), invoice number 21-30, account (typed
//               34-37, pointer 33, shown 34-38), its name at 42, amount
//               (typed 66-74, pointer 65, shown 66-76)
//   row 22      "Payee ID and Number", the payee key at 26
//   row 23      "Pay to the order of ", payee name 26-55 (pointer 25),
//               "Total" at 59, the check total at 66
//   row 25      the message line
#pragma once

#include <string_view>

#include "frame/context.h"
#include "frame/header.h"
#include "platform/screen.h"

namespace korvu::check_screen {

inline constexpr const char* kModuleText = "Module 48";
inline constexpr const char* kTitle = " Write a Check  (C/D) ";

inline constexpr int kAccountRow = 10;
inline constexpr int kFirstLine = 13;
inline constexpr int kLastLine = 21;
inline constexpr int kLines = 9;
inline constexpr int kPayeeKeyRow = 22;
inline constexpr int kPayeeRow = 23;
inline constexpr int kMessageRow = 25;
inline constexpr int kMessageCol = 2;
inline constexpr int kStoppedRow = 24;

// Pointer columns: with the row they name the field.
inline constexpr int kAccountField = 4;
inline constexpr int kDateField = 35;
inline constexpr int kCheckField = 48;
inline constexpr int kControlField = 4;
inline constexpr int kLineAccountField = 33;
inline constexpr int kAmountField = 65;
inline constexpr int kPayeeField = 25;

inline constexpr int kAccountName = 13;
inline constexpr int kDateFirst = 36;
inline constexpr int kDateLast = 45;
inline constexpr int kCheckShown = 48;  // 48-60
inline constexpr int kBalanceCol = 66;
inline constexpr int kInvoiceCol = 21;
inline constexpr int kLineAccountFirst = 34;
inline constexpr int kLineName = 42;
inline constexpr int kAmountFirst = 66;
inline constexpr int kAmountLast = 76;
inline constexpr int kPayeeKeyCol = 26;
inline constexpr int kPayeeFirst = 26;
inline constexpr int kPayeeLast = 55;
inline constexpr int kTotalCol = 66;

inline constexpr const char* kMoneyMask = "$###,###.##";

// Rows 1 to 25 as the program starts. The caller runs the clock.
void paintCheckScreen(Screen& s, const Context& c, const HeaderDate& date);

// The check total at row 23, column 66.
void drawCheckTotal(Screen& s, double total);

// The balance at row 10, column 66, or blanks in its width when hidden.
void drawBalance(Screen& s, double balance, bool hidden);

}  // namespace korvu::check_screen
