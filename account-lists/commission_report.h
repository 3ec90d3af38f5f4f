// The Consignor Commission Report: every sale line of one consignor's
// items on the receipts dated in a range, with the amount due by the
// item's agreement (consignor_commission.h), or with "Combine Items" one
// line per item and unit price with the quantities added up.
//
//   consignor block  "Consignor #", the number and the name, the column
//                    heading and its rule; line count + 7
//   detail line      stock key, quantity @ unit price; class, item number,
//                    description, date, receipt, sale and amount due; an
//                    empty line (a voided receipt shows its name and adds
//                    nothing); line count + 3
//   combined entry   stock key, quantity @ unit price; class, item number,
//                    description; sale and amount due under their column
//                    titles; an empty line; line count + 4 (voided
//                    receipts are left out)
//   page break       at a line count of 54: on paper a form feed, then the
//                    consignor block again
//   totals           the total sale and the total amount due
#pragma once

#include <string>

#include "account-lists/commission_entry.h"
#include "account-lists/supplier_report.h"

namespace korvu {

class RecordFile;
struct SUPREC;

inline constexpr const char* kCommissionTitle = "Consignor Commissions";

struct CommissionInput {
  const CommissionRequest& request;
  const SUPREC& account;
  long perpetualLimit = 0;
  const RecordFile& receipts;
  const RecordFile& itemLines;
  const RecordFile& items;
  const RecordFile& stockKeys;
};

// The page heading's title and subtitle for the request.
std::string commissionTitle(const CommissionRequest& request);
std::string commissionSubtitle(const CommissionRequest& request);

// After the report is opened and its first page heading printed, up to
// the totals.
void printCommissionReport(SupplierReport& report, const CommissionInput& in);

}  // namespace korvu
