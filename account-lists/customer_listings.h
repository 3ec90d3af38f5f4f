// The customer listings (brief, one or two lines a customer; detail, a
// block of 13 lines), rolodex cards and mailing labels one to four across,
// over the selected customers in their order. Each returns how it ended;
// the program prints the report end.
#pragma once

#include <array>
#include <string>

#include "account-lists/customer_selection.h"
#include "labels/label_format.h"

namespace korvu {

class CustomerReport;

enum class ReportEnd {
  Completed,   // the closing lines are printed
  Terminated,  // Esc during the report: the termination lines are printed
  Cancelled,   // Esc at the alignment prompt: nothing more printed
};

using QueryTitles = std::array<std::string, 9>;  // [1..8]

// The brief listing: `oneLine` for the one-line form.
ReportEnd printBriefListing(CustomerReport& report, SelectedCustomers& customers, bool oneLine);
ReportEnd printDetailListing(CustomerReport& report, SelectedCustomers& customers,
                             const QueryTitles& titles);
ReportEnd printRolodexCards(CustomerReport& report, SelectedCustomers& customers);
// Labels `across` (1 to 4) side by side; the caller sets the line width.
// `layout`: the designer's choices for print lines 1 to 6.
ReportEnd printLabels(CustomerReport& report, SelectedCustomers& customers,
                      const LabelLines& layout, int across);

// The six lines of one label (30 characters each) for a customer: a
// blank field is left out and the lines below move up; the account number
// as five digits and 25 blanks; any other choice 30 blanks.
std::array<std::string, 6> customerLabelLines(const LabelLines& layout, long account,
                                              const CUSREC& customer);

}  // namespace korvu
