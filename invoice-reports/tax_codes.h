// Invoices by tax code: the receipts of a date range grouped by tax code
// (through TaxChains), each code on its own pages with a combined code's
// tax broken down over its component taxes; the goods and services tax
// section; the recap.
#pragma once

#include <string>

#include "invoice-reports/invoice_files.h"
#include "invoice-reports/prompts.h"
#include "invoice-reports/report_frame.h"
#include "invoice-reports/tax_chains.h"

namespace korvu {

inline constexpr const char* kTaxCodesTitle = "INVOICES BY SALES TAX CODES";

// Threads receipts count down to 1 into `chains`, showing the progress on
// row 25.
void buildTaxChains(Frame& frame, InvoiceFiles& files, TaxChains& chains);

void invoicesByTaxCode(InvoiceReport& report, InvoiceFiles& files, TaxChains& chains,
                       const DateRange& dates);

}  // namespace korvu
