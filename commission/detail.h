// "COMMISSION DETAIL FOR " + the employee's name: one block per sales
// person of the print specification's employee range, every item line of
// the receipts of the date range on which the person is sales person 1 or
// 2 (twice when both), with the commission either item by item (the
// item's commission code and the person's class percentages, times the
// person's share of the receipt) or, with "Use Table" = YES, from the
// service and product totals through the tiered commission table.
//
// Receipts below the configured minimum amount for commission give
// nothing; the miscellaneous item 99999 is never listed. The receipts of
// the date range found in the first person's scan bound the scans of the
// others. Every employee of the range, sales person or not, ends with the
// footer "This report is based on information available at the TIME OF
// THIS REPORT.".
#pragma once

#include "commission/print_spec.h"
#include "commission/report_frame.h"
#include "platform/record_file.h"
#include "records/config.h"

namespace korvu {

struct DetailFiles {
  RecordFile& employees;
  RecordFile& receipts;
  RecordFile& itemLines;
  RecordFile& inventory;
};

void commissionDetail(CommissionReport& report, const CNFREC& config, const DetailFiles& files,
                      const PrintSpec& spec);

}  // namespace korvu
