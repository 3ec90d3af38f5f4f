// The period screen of the accounting reports: the starting and ending
// dates, and for the checking account register the account chosen with
// PgUp and PgDn (1100 to 1190).
//
//   rows 11-21  blanked from column 10; the chosen item's text at row 11,
//               column 33 (0 on 7)
//   row 15      "Account Range " at 29, "1000-9000" at 43 (general ledger)
//   row 17      "Starting Date " at 29, the date at 43-52: the clerk types
//               month, day and the year's last two digits
//   row 19      "Ending   Date " at 29: only month and day are typed
//   row 23      "PgUp-PgDn to Select " at 11, the account and its chart
//               name at 32 (checking register only)
//   column 42   the pointer (character 16) of the current field
#pragma once

#include <optional>
#include <string>

#include "accounting-reports/check_register.h"
#include "accounting-reports/ledger_work_file.h"

namespace korvu {

class Frame;
class RecordFile;

struct PeriodChoice {
  RegisterPeriod period;
  long account = 0;   // the checking account, 0 when none is chosen
  LedgerRange range;  // the account range, when the screen asks for one
};

// Date check of a typed date mm-dd-yy or mm-dd-yyyy: 0 when it holds, else
// the message number (8 blank, 15 too high, 16 too low). Two year digits
// are read by the two-digit-year rule; years 1980 to 2079 hold.
int periodDateMessage(const std::string& text);
// The date as mm-dd-yyyy (after periodDateMessage gave 0).
std::string fullPeriodDate(const std::string& text);

// The account range typed as "fff-ttt" with each account's sub-account
// digit after its three digits (columns 43 to 51): from and to are the
// three digits times 10. Nothing (message 5) when either is above 9000,
// to is below from, or the two sub-account digits differ.
std::optional<LedgerRange> accountRangeOf(const std::string& text);

// The period screen; nothing on Esc. `chart` gives the checking account
// names when `checking` is set. With `accountRange` (the general ledger)
// the account range at row 15 is the first field; a from below 1000
// becomes 1000 and a to below 1000 becomes 9000.
std::optional<PeriodChoice> periodScreen(Frame& frame, const std::string& itemText, bool checking,
                                         RecordFile* chart, bool accountRange = false);

}  // namespace korvu
