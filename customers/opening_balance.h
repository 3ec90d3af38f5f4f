// The opening balance of set-up mode: each customer's balance from before
// the system ("Pre-System Activity") is asked for when the customer is
// saved and posted after the save as one balance-forward invoice: a
// receipt with one item line, a history line, a receivables entry and the
// customer's activity fields, with the balance-forward invoice printed on
// request.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/context.h"
#include "frame/printed_form.h"
#include "platform/clock.h"
#include "records/config.h"
#include "records/customer.h"

namespace korvu {

class Frame;
class RecordFile;

struct OpeningBalance {
  std::string shown;  // row 19, columns 64 to 73, as shown ("  1,234.50")
  double amount = 0;
  std::string ageDate;  // mm-dd-yyyy
};

// The age date as read from the box's date field (columns 64 to 74 of row
// 21): a blank field is today; a field without its year takes the current
// year, one with a two-digit year the year by the two-digit-year rule.
// `message` is 0 for a date accepted (then `date` holds it), else message
// 16 (too low: month or day below 1, a year before 1970) or 15 (too high:
// month above 12, a day beyond the month, a year after 2079).
struct AgeDateCheck {
  int message = 0;
  std::string date;
};
AgeDateCheck checkAgeDate(std::string_view field, const DateTime& today);

// The entry box on rows 16 to 22, columns 41 to 77. Esc leaves the program
// (back to the caller) and Ctrl+Home goes to the sign-on, nothing saved.
OpeningBalance openingBalanceEntry(Frame& frame);

// What the posting tells the invoice.
struct OpeningPosting {
  long receipt = 0;  // 0: nothing posted (an amount of 0)
  double receivablesTotal = 0;
};

// Posts `balance` for customer `account` of `customers`, all under lock
// 100: every file it writes is opened before the first write, and an
// error part way cuts back what it appended. `showHistory` shows the
// customer's history panel again after the customer record is written.
OpeningPosting postOpeningBalance(Frame& frame, RecordFile& customers, long account,
                                  const OpeningBalance& balance,
                                  const std::function<void(const CUSREC&)>& showHistory);

// The balance-forward invoice, 79 columns, box-drawing lines through
// FNTOPRINT.
struct InvoiceData {
  std::string date;  // today, mm-dd-yyyy
  std::string time;  // hh:mm:ss
  const CNFREC* config = nullptr;
  const CUSREC* customer = nullptr;
  long receipt = 0;
  OpeningBalance balance;
};
FormLines balanceForwardInvoice(const InvoiceData& data, const Context& context);

// After a posting: the receivables box, then the invoice question (or,
// for an amount of 0, the key to continue), and the screen put back.
void finishOpeningBalance(Frame& frame, const CNFREC& config, const CUSREC& customer,
                          const OpeningBalance& balance, const OpeningPosting& posting);

}  // namespace korvu
