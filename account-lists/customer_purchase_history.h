// The purchase history: for each selected customer in order, a page head
// titled with the account and name, every sales receipt of the customer
// as a framed invoice (the duplicate invoices' block, titled with the
// receipt date and number), and the recap of the customer's invoice
// totals, amount paid and balance due.
#pragma once

#include <array>
#include <string>

#include "account-lists/customer_listings.h"

namespace korvu {

ReportEnd printPurchaseHistory(CustomerReport& report, SelectedCustomers& customers,
                               CustomerFiles& files,
                               const std::array<std::string, 10>& departments);

}  // namespace korvu
