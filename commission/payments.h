// "COMMISSIONS BY PAYMENTS RECEIVED": per employee of the print
// specification's range (matched by employee number, the record number),
// every invoice and every payment received in the date range, from the
// general-ledger journal: the transactions headed "XXX1" (an invoice) or
// "XXX3" (a payment), whose header amount is the receipt number. Money
// received is the group's lines on account 1000; the employee's commission
// is the line on account 6020 whose reference ends with the employee
// number, in the invoice's own group (found through the month index for a
// payment). The commission earned by a payment is the commission times
// the part of the invoice total paid.
//
// The journal lines are found through the month index of the start and
// the end month. When neither month has lines, nothing is printed and the
// report says so (PaymentsOutcome::NoLines).
#pragma once

#include <functional>

#include "commission/date_range.h"
#include "commission/print_spec.h"
#include "commission/report_frame.h"
#include "platform/record_file.h"

namespace korvu {

struct PaymentFiles {
  RecordFile& employees;
  RecordFile& receipts;
  RecordFile& journal;
};

inline constexpr const char* kNoJournalLinesText = "SYSXXX:No journal lines in these months";

// The journal records to scan for a date range: from the smaller first to
// the larger last record of its start and end months (a first of 0 is 1, a
// last of 0 the journal's count). Empty when neither month has lines.
struct JournalScan {
  long first = 0;
  long last = 0;
  bool empty() const { return first == 0; }
};
JournalScan paymentsScan(Frame& frame, const RecordFile& journal, const CommissionDates& dates);

void commissionsByPayments(CommissionReport& report, const std::string& company,
                           const PaymentFiles& files, const PrintSpec& spec, JournalScan scan);

}  // namespace korvu
