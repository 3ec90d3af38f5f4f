// "Accounts / Rec.": the Aged Accounts Receivable Report of every
// customer's open receivables by age, then the Accounts Receivable
// Summary on a new page.
//
// The sort question is asked first and the output opened only once it is
// answered. The customer and receivables counts are taken under lock 100;
// a customer file holding only the cash-sale record closes the output
// again and says so on the message line. Customers 2 on are listed in
// record order or by their sort keys; a customer's entries are those of
// "KORVUARF.DTA" (records 2 on) still open and linked to its record. Pages
// of 56 lines, each under the page heading and the aging header. Esc is
// tested at every record read.
#pragma once

#include <string>

namespace korvu {

class Frame;
struct ReportOutput;

// The text shown when the customer file holds only the cash-sale record.
inline constexpr const char* kNoCustomersText = "SYSXXX:File has no entries";

// False when nothing was run (Esc at the sort question, OPENOUT refused,
// no customers): the menu is still on the screen.
bool printAgedReceivables(Frame& frame, ReportOutput& output, int printerDigit,
                          const std::string& company);

}  // namespace korvu
