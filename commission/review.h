// "COMMISSION REVIEW": the commissions the sales screens logged for each
// sales person (an employee with a sales-person number above 0) over the
// days of the date range, from the current year's log-on files.
#pragma once

#include "commission/report_frame.h"
#include "platform/record_file.h"

namespace korvu {

class LogOnFiles;

void commissionReview(CommissionReport& report, RecordFile& employees, LogOnFiles& log);

}  // namespace korvu
