// "Inv. / Register": the Invoice Register of the sales receipts of a
// period, one line a receipt with its total, the amount paid and the
// balance due, and the totals.
//
// A receipt is listed when its date lies within the period and in the
// starting date's year. A receipt without an account (element 1 of 0 or
// less) is a cash sale: its name is the cash-sale customer's (record 1).
// The receipt count is taken under lock 100; pages of 57 lines; Esc is
// tested at every receipt.
#pragma once

#include <string>

#include "accounting-reports/check_register.h"

namespace korvu {

class Frame;
struct RCPTREC;
struct ReportOutput;

// The register line of receipt `n` for the customer name `name`.
std::string invoiceRegisterLine(long n, const RCPTREC& r, const std::string& name);

// False, with nothing written, when OPENOUT refused the report.
bool printInvoiceRegister(Frame& frame, ReportOutput& output, int printerDigit,
                          const std::string& company, const RegisterPeriod& period);

}  // namespace korvu
