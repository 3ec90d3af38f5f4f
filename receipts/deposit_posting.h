// Posting a deposit batch: one journal transaction of source 5 (the
// header "XXX5" with the posting day as yymmdd, two account lines per
// transfer, the trailer), and what the journals derive from it: the
// month's totals of every account line, the checking registers and
// balances of transfers into and out of checking accounts, and the day's
// cash register total of deposits from cash account 1000.
//
// Everything runs under lock 100 of the message file (on a network), from
// before the header to after the last balance: the record counts for the
// appends are taken under it, so the header's record (the journal link of
// the register lines) and the register records (the reference of a
// transfer out of a checking account) are known before the journal is
// written.
//
// Order: the checks that can fail on damaged data first (nothing written);
// then the whole journal transaction (appendTransaction: whole or not at
// all); then for each transfer the source's register line and balance, the
// two month totals, the cash register day, the destination's register line
// and balance. A write that fails part way stops the posting with
// PostingStopped, which names every file not yet written.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cash-journal/posting_files.h"

namespace korvu {

// One transfer of the batch, as read from the screen.
struct DepositLine {
  long source = 0;  // 1000 to 1190; 0: the line posts nothing
  long destination = 0;
  std::string destinationText;  // the account, two blanks, its 20-character name
  std::string checkNumber;      // under a checking source account
  std::string amountText;       // the amount as kept when it was accepted
};

// Posts the lines with a source account, dated `today` (mm-dd-yyyy).
// Returns the journal header's record. std::invalid_argument when no line
// has a source account.
long postDepositBatch(PostingFiles& files, std::string_view today,
                      std::span<const DepositLine> lines);

}  // namespace korvu
