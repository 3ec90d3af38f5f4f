// The invoice listings, one line a receipt with totals: by invoice number,
// by date sold, by sales clerk, and the open balances (all of them, or only
// unpaid cash-on-delivery receipts). Each runs inside an InvoiceReport
// that OPENOUT has opened; each ends with the count line.
#pragma once

#include "invoice-reports/invoice_files.h"
#include "invoice-reports/prompts.h"
#include "invoice-reports/report_frame.h"

namespace korvu {

inline constexpr const char* kSelectedInvoicesTitle = "SELECTED INVOICES";
inline constexpr const char* kBalancesTitle = "INVOICES WITH BALANCES";
inline constexpr const char* kUnpaidCodTitle = "UNPAID C.O.D. INVOICES";

void invoicesByNumber(InvoiceReport& report, InvoiceFiles& files, const NumberRange& range);
void invoicesByDate(InvoiceReport& report, InvoiceFiles& files, const DateRange& dates);
void invoicesByClerk(InvoiceReport& report, InvoiceFiles& files, const ClerkSelection& sel,
                     bool withTax);
void invoicesWithBalances(InvoiceReport& report, InvoiceFiles& files, bool unpaidCodOnly);

// "PAGE " and the number at column 71 (the later pages' first line).
void pageNumberLine(InvoiceReport& report);
// The cost and amount of a receipt as the clerk and customer reports take
// them: the sales tax counts as cost when tax is included, and the amount
// is then the invoice total, else the sub-total.
struct CostAndAmount {
  double cost = 0;
  double amount = 0;
};
CostAndAmount costAndAmount(InvoiceFiles& files, const RCPTREC& r, bool withTax);

}  // namespace korvu
