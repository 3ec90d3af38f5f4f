// Invoice Reports (KORVU039): the sales receipts listed nine ways from one
// menu: by invoice number, customer, date sold, sales clerk, unpaid C.O.D.,
// tax code, returns, balances and line items.
//
// Reports go to the device of the printer panel (F4): a printer, the
// screen or a spool file.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runInvoiceReports(Platform& platform, Context& context);

}  // namespace korvu
