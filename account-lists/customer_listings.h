// The customer listings (brief, one or two lines a customer; detail, a
// block of 13 lines), rolodex cards and mailing labels one to four across,
// over the selected customers in their order. Each returns how it ended;
// the program prints the report end.
#pragma once

#include <array>
#include <string>

#include "account-lists/customer_selection.h"

namespace korvu {

class CustomerReport;

enum class ReportEnd {
  Completed,   // the closing lines are printed
  Terminated,  // Esc during the report: the termination lines are printed
  Cancelled,   // Esc at the alignment prompt: nothing more printed
};

using QueryTitles = std::array<std::string, 9>;  // [1..8]
// The six print lines' choices of a label (1 name ... 6 comments 2, 7 the
// account number, anything else an empty line), [1..6].
using LabelLayout = std::array<int, 7>;
inline constexpr LabelLayout kDefaultLabelLayout{0, 8, 1, 2, 3, 8, 8};

// The brief listing: `oneLine` for the one-line form.
ReportEnd printBriefListing(CustomerReport& report, SelectedCustomers& customers, bool oneLine);
ReportEnd printDetailListing(CustomerReport& report, SelectedCustomers& customers,
                             const QueryTitles& titles);
ReportEnd printRolodexCards(CustomerReport& report, SelectedCustomers& customers);
// Labels `across` (1 to 4) side by side; the caller sets the line width.
ReportEnd printLabels(CustomerReport& report, SelectedCustomers& customers,
                      const LabelLayout& layout, int across);

// The six lines of one label (30 characters each) for a customer.
std::array<std::string, 6> labelLines(const LabelLayout& layout, long account,
                                      const CUSREC& customer);

}  // namespace korvu
