// The Detailed Posting Audit: the journal's transactions of a period and
// of one source journal (or all), each with its header and tracer number,
// its account lines as debits and credits and its totals, then the grand
// totals. And the General Journal: the general journal's entries of a
// period with their debit and credit totals.
#pragma once

#include <cstdint>
#include <string>

#include "accounting-reports/check_register.h"
#include "accounting-reports/transaction_menu.h"

namespace korvu {

class Frame;
class RecordFile;
struct ReportOutput;

struct JournalRequest {
  std::string company;  // CNFREC characters 1-30
  int printerDigit = 0;
  RegisterPeriod period;  // the dates and their keys
};

// OPENOUT, the audit of the transactions of source `choice` (0 all), the
// end of report. False, with nothing written, when OPENOUT refused it.
bool printPostingAudit(Frame& frame, ReportOutput& output, const RecordFile& chart,
                       const JournalRequest& request, const TransactionChoice& choice);

// OPENOUT, the General Journal, the end of report.
bool printGeneralJournal(Frame& frame, ReportOutput& output, const RecordFile& chart,
                         const JournalRequest& request);

}  // namespace korvu
