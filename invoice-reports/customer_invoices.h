// The customer invoices report: for each customer of a number range, the
// receipts of a date range that the customer's history file names, with
// cost, gross profit, amount, paid and balance; totals per customer and
// for the report.
#pragma once

#include "invoice-reports/invoice_files.h"
#include "invoice-reports/prompts.h"
#include "invoice-reports/report_frame.h"

namespace korvu {

inline constexpr const char* kCustomerInvoicesTitle = "CUSTOMER INVOICES";

// The receipt number a history line's detail names (0: none).
long receiptOfHistoryDetail(const std::string& detail);

void customerInvoices(InvoiceReport& report, InvoiceFiles& files, const NumberRange& customers,
                      const DateRange& dates, bool withTax);

}  // namespace korvu
