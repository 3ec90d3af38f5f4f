// The customer form's screen: where every label, field and history value
// sits, and the texts the form shows its values in.
//
//   row  label (column 4)     field from column 19
//    6   "Customer   No.:"    account number, 5 digits (19-23)
//    7   "Customer  Name:"    name, 30
//    8   "Street Address:"    street, 30
//    9   "City/State/Zip:"    city, 30
//   10   "Telephone  No.:"    telephone through the mask, 30
//   11   "Credit / Limit:"    credit limit, 10 (19-28)
//   12   "Discount ( % ):"    discount (10 typed) or its kind (30 shown)
//   13   "Finance Charge:"    finance flag, one letter shown as a word
//   14   "Other Comments:"    comments 1, 30
//   15   "Other Comments:"    comments 2, 20 typed (19-38)
//   16-23 query titles + ":"  query fields 1 to 8, 20 (19-38)
//
// The history panel (read only): labels at column 52, values at column 67,
// rows 8 to 13. The volume discount schedule is shown beside the form on
// rows 15 to 23 from column 40.
#pragma once

#include <string>
#include <string_view>

#include "records/customer.h"

namespace korvu {

class Screen;
struct Context;

namespace cform {
inline constexpr int kAccountRow = 6;
inline constexpr int kNameRow = 7;
inline constexpr int kStreetRow = 8;
inline constexpr int kCityRow = 9;
inline constexpr int kPhoneRow = 10;
inline constexpr int kCreditRow = 11;
inline constexpr int kDiscountRow = 12;
inline constexpr int kFinanceRow = 13;
inline constexpr int kComments1Row = 14;
inline constexpr int kComments2Row = 15;
inline constexpr int kFirstQueryRow = 16;
inline constexpr int kLastRow = 23;

inline constexpr int kLabelCol = 4;
inline constexpr int kColonCol = 18;
inline constexpr int kFieldCol = 19;
inline constexpr int kAccountLastCol = 23;
inline constexpr int kNumberLastCol = 28;  // credit limit, discount
inline constexpr int kPhoneMaskLastCol = 32;
inline constexpr int kLongLastCol = 48;   // rows 7 to 14 (and 15 as stored)
inline constexpr int kShortLastCol = 38;  // rows 15 to 23 as typed

inline constexpr int kHistoryLabelCol = 52;
inline constexpr int kHistoryValueCol = 67;
inline constexpr int kHistoryFirstRow = 8;
inline constexpr int kHistoryLastRow = 13;

inline constexpr int kScheduleTop = 15;
inline constexpr int kScheduleCol = 40;

inline constexpr const char* kTitle = "Create/Edit  Customers";
inline constexpr const char* kNewFile = "      New File";
inline constexpr const char* kPerSchedule = "Per Schedule                  ";
inline constexpr const char* kMinimumPricing = "Qualifies for Minimum Pricing ";
}  // namespace cform

// The labels of rows 6 to 15 and the history panel's labels, in SCRCOLOR
// on black.
void paintCustomerLabels(Screen& screen, const Context& context);
void paintHistoryLabels(Screen& screen, const Context& context);

// The credit limit as shown: thousands commas and two decimals in 10
// columns, above 1,000,000 the maximum 999999.99.
std::string creditLimitText(double limit);
// A straight discount as shown on row 12: limited to -99.99 .. 99.99, five
// blanks, the number with two decimals, twenty blanks.
std::string straightDiscountText(double percent);
// Row 12 for a discount kind ("1" and "2" a schedule, "3" minimum prices),
// or the straight discount for any other kind.
std::string discountText(std::string_view kind, double straight);
// Row 13 for a finance flag.
std::string financeWord(char flag);

// The history values at column 67, rows 8 to 13.
void showHistory(Screen& screen, const CUSREC& customer);
void clearHistory(Screen& screen);

}  // namespace korvu
