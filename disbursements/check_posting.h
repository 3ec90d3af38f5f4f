// Posting a check: one cash disbursements transaction (header "XXX4" with
// the check number, the checking account's line, a line per check line,
// the income transfer lines, the trailer) with what the journals derive
// from it: the month totals of the lines, the checking register line, the
// account's balance and last check number, the payables items and their
// header, and the payee's volume and balance.
//
// Everything runs under lock 100 of the message file (on a network). The
// payables items are read again under the lock: one that changed since the
// check screen read it (paid from another station) stops the posting with
// ItemChanged before anything is written. A write that fails part way
// stops it with PostingStopped, naming every file not yet written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cash-journal/posting_files.h"

namespace korvu {

class RecordFile;

// A line of the check: a payables item (its control number, the amount
// due it had when it was read onto the check, the amount paid) or a
// distribution or discount line (no control number).
struct CheckLine {
  long controlNumber = 0;
  std::string amountDueRead;  // the item's amount due as it was read
  long account = 0;
  std::string amountText;  // the amount as kept on the line
};

struct Check {
  long checkingAccount = 0;  // 1100 to 1190
  std::string date;          // mm-dd-yyyy, checked
  std::string reference;     // "CK " + the check number's last seven columns
  std::string payeeName;
  std::string payeeKey;  // "V0012", "P0003" or empty
  std::vector<CheckLine> lines;
  double total = 0;
};

// One payee's open items paid in one check.
struct OpenItemsCheck {
  long checkingAccount = 0;
  std::string date;
  std::string reference;
  std::string payeeName;
  char payeeLetter = 'V';  // "V" vendor, "P" consignor
  long payeeNumber = 0;
  std::string payeeKey;  // the letter and the number as typed
  std::vector<long> items;
  std::vector<std::string> amountsRead;  // each item's amount due as read
  double total = 0;
};

struct DisbursementFiles {
  PostingFiles posting;    // journal, messages, recap, network, open
  RecordFile& payables;    // "KORVUAPF.DTA"
  RecordFile& vendors;     // "KORVUVEN.DTA"
  RecordFile& consignors;  // "KORVUCON.DTA"
};

// A payables item that is not what the check read any more.
class ItemChanged : public std::runtime_error {
 public:
  explicit ItemChanged(long controlNumber);
  long controlNumber() const { return control_; }

 private:
  long control_;
};

// The line posting; `today` dates the register's opening record. Returns
// the journal header's record.
long postCheck(DisbursementFiles& files, const Check& check, std::string_view today);

// The open-items posting: its lines are dated today, only the trailer
// with the check date.
long postOpenItems(DisbursementFiles& files, const OpenItemsCheck& check, std::string_view today);

// A spoiled check: a "VOID CHECK" register line of 0 and the account's
// last check number set, under lock 100.
void recordSpoiledCheck(DisbursementFiles& files, long checkingAccount, std::string_view date,
                        std::string_view reference, std::string_view today);

}  // namespace korvu
