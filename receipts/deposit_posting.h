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

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"
#include "platform/run_error.h"

namespace korvu {

// One transfer of the batch, as read from the screen.
struct DepositLine {
  long source = 0;  // 1000 to 1190; 0: the line posts nothing
  long destination = 0;
  std::string destinationText;  // the account, two blanks, its 20-character name
  std::string checkNumber;      // under a checking source account
  std::string amountText;       // the amount as kept when it was accepted
};

// Opens a data file of the current directory by name, shared.
using OpenDataFile = std::function<RecordFile(const std::string& name, std::size_t length)>;

struct PostingFiles {
  RecordFile& journal;   // "KORVUGLA.DTA"
  RecordFile& messages;  // "KORVUMES.DTA": lock 100
  RecordFile& recap;     // "KORVUROA.DTA"
  bool network = true;
  OpenDataFile open;  // the month totals, registers and cash register file
};

// A posting stopped part way: the error that stopped it, with the files
// it had not yet written (in the order it would have written them).
class PostingStopped : public RunError {
 public:
  PostingStopped(const RunError& cause, std::vector<std::string> notWritten);
  const std::vector<std::string>& notWritten() const { return notWritten_; }

 private:
  std::vector<std::string> notWritten_;
};

// Posts the lines with a source account, dated `today` (mm-dd-yyyy).
// Returns the journal header's record. std::invalid_argument when no line
// has a source account.
long postDepositBatch(PostingFiles& files, std::string_view today,
                      std::span<const DepositLine> lines);

}  // namespace korvu
