// What the check tests lay out by hand: vendor 12's open item of 80, in
// its last discount day on June 20, 2026.
#pragma once

#include "records/payables.h"

namespace korvu::testing {

// Invoice A-77 of 06-01-2026 to payables account 2100, due 07-01-2026,
// 78.40 to pay (discount account 8000) until 06-20-2026.
inline APFREC vendorItem() {
  APFREC item;
  item.amountDue = "80";
  item.invoiceDate = "06-01-2026";
  item.invoiceNumber = "A-77";
  item.payee = "V0012";
  item.ledgerAccount = " 2100";
  item.dueDate = "07-01-2026";
  item.discountDate = "06-20-2026";
  item.discountAccount = "8000";
  item.discountAmount = "78.4";
  return item;
}

}  // namespace korvu::testing
