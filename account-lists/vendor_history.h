// "Vendor /  Complete History": one vendor's account record in full, the
// six address and comment lines and the six history fields.
//
//   entry   "Enter  Vendor Number " at row 23, column 28; the pointer at
//           49, five digits at 50-54 (NumberPrompt); a number below 1 or
//           above the vendor count is refused (messages 16, 15) and typed
//           again
//   report  thirteen lines, each label followed directly by its value:
//           the number as typed, lines 1-6, " " and the first and last
//           activity dates, the last invoice number right-aligned in 10,
//           the last invoice amount, the total volume and the balance due
//           with "$###,###.##"
#pragma once

#include <string_view>

namespace korvu {

class AccountReport;
class Frame;
class RecordFile;
struct SUPREC;

inline constexpr const char* kVendorHistoryTitle = "Vendor History ";

// The thirteen lines of vendor `v`, `typed` being the number as typed.
void printVendorHistory(AccountReport& report, std::string_view typed, const SUPREC& v);

// The whole choice: the entry, then the report from the output opening
// to the report end. False when Esc left the entry (nothing was printed).
bool vendorHistory(Frame& frame, AccountReport& report, RecordFile& vendors);

}  // namespace korvu
