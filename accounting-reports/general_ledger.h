// The General Ledger of a period and an account range: per account the
// balance forward, each journal line of the period with its transaction
// and detail, and the ending balance; under account 1400 a monthly
// summary by source journal; after the whole range 1000-9000 the General
// Ledger Summary of every account.
//
// The journal is read once, into the station's work file of chains
// (ledger_work_file.h); printing follows the chains of the chosen
// accounts. Page control at 47 lines (the summary at 45).
#pragma once

#include <string>

#include "accounting-reports/ledger_work_file.h"

namespace korvu {

class Frame;
class RecordFile;
struct ReportOutput;

struct LedgerRequest {
  std::string company;  // CNFREC characters 1-30
  int printerDigit = 0;
  LedgerRange range;
  LedgerPeriod period;
};

// OPENOUT, the run, the end of report. False, with nothing written, when
// OPENOUT refused the report.
bool printGeneralLedger(Frame& frame, ReportOutput& output, const RecordFile& chart,
                        const LedgerRequest& request);

}  // namespace korvu
