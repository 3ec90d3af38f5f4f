// The line item and returns reports: the item lines of the receipts of an
// invoice number range, all of them or only those with a negative
// quantity. Both repeat the company heading on every page and count lines
// only on paper.
#pragma once

#include "invoice-reports/invoice_files.h"
#include "invoice-reports/prompts.h"
#include "invoice-reports/report_frame.h"

namespace korvu {

inline constexpr const char* kLineItemsTitle = "INVOICES SHOWING LINE ITEM DETAILS";
inline constexpr const char* kReturnsTitle = "INVOICES WITH NEGATIVE QUANTITIES SOLD";

// Printed after the lines of a receipt that names item lines past the end
// of the item file.
inline constexpr const char* kLinesPastEndText = "ITEM LINES PAST THE END OF THE ITEM FILE";

// The printed columns of an item line (without the receipt number).
std::string itemLineText(const ITMREC& line);

void invoiceLineItems(InvoiceReport& report, InvoiceFiles& files, const NumberRange& range,
                      bool returnsOnly);

}  // namespace korvu
