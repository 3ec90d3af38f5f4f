// The pre-system balance of a vendor or consignor, asked for on every save
// in set-up mode (the editor started from the set-up menu): a box for the
// amount and the date it is aged by, and the posting into the account's
// history, the payables header and one open payables item.
#pragma once

#include <functional>
#include <string>

namespace korvu {

class Frame;
class RecordFile;
struct PayeeKind;
struct SUPREC;

// The amount (-999,999.99 to 999,999.99) and the date (mm-dd-yyyy, four
// digits; the two-digit years of the shared rule) as the box left them.
struct PayeeOpeningBalance {
  std::string amount;  // FNSCRNUM of the amount field
  std::string date;
};

// The box on rows 16 to 21. Returns when both fields were accepted with
// Enter. Esc closes the files and goes back to the caller; Ctrl+Home goes
// to the sign-on; nothing of the save is written then. `idle` runs while no
// key is pending (the clock and the key state).
PayeeOpeningBalance askPayeeOpeningBalance(Frame& frame, const PayeeKind& kind,
                                           const std::function<void()>& idle);

// True for a date mm-dd-yyyy of the years 1980 to 2079, 29 February in leap
// years only; `tooHigh` tells which message a refused one gets.
bool validPayeeAgeDate(const std::string& date, bool& tooHigh);

// Posts `balance` for account `n` under lock 100: the account's history
// fields (shown through `showHistory`), the payables header and one open
// item, for an amount other than 0; then the A/P total box and a key.
// A total that would not fit its ten-character field posts nothing and
// says so.
void postPayeeOpeningBalance(Frame& frame, const PayeeKind& kind, RecordFile& master,
                             RecordFile& payables, long n, const PayeeOpeningBalance& balance,
                             const std::function<void(const SUPREC&)>& showHistory);

}  // namespace korvu
