// KORVU032, General Ledger Accounts Recap: the balance of every ledger
// account of the current year (the sum of its twelve monthly totals), ten
// accounts a page, range by range. It only reads.
#pragma once

#include <array>
#include <string>

namespace korvu {

class Platform;
struct Context;
struct PLREC;

struct AccountRange {
  const char* text;
  long first;     // first record of the range
  long lastPage;  // first record of its last page
};

inline constexpr std::array<AccountRange, 11> kAccountRanges{{
    {"1000 - 1490  Current Assets", 1, 41},
    {"1500 - 1790  Fixed Assets", 51, 71},
    {"1800 - 1990  Other Assets", 81, 91},
    {"2000 - 2590  C  Liabilities", 101, 151},
    {"2600 - 2990  LT Liabilities", 161, 191},
    {"3000 - 3990  Capital", 201, 291},
    {"4000 - 4990  Income", 301, 391},
    {"5000 - 5990  Cost of Sales", 401, 491},
    {"6000 - 7990  Expenses", 501, 691},
    {"8000 - 8490  Other Income", 701, 741},
    {"8500 - 8990  Other Expenses", 751, 791},
}};

// The sum of the twelve months, to cents: FIX(x x 100 + 0.2 x SGN(x)) / 100.
double accountBalance(const PLREC& totals);

// One account line from column 34: the account, its name and balance.
std::string accountLine(long record, const std::string& name, double balance);

void runAccountBalances(Platform& platform, Context& context);

}  // namespace korvu
