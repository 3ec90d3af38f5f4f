// Create/Edit Customers (KORVU043): the customer editor.
//
// One form, typed straight onto the screen under per-field rules and read
// back from the screen when the customer is saved. On the account row the
// operator chooses an account by number, as a new account (the blank row),
// by browsing (Home, PgUp, PgDn, End) or from the pick list (F3). The save
// writes the customer master, the volume discount and finance-charge
// records at the account number and the account's name keys, all under
// lock 100, on a fresh read of the customer record: the activity fields
// that the point of sale and billing keep (balance, last sale, history)
// are never written from the form. A new account's number is fixed only
// then, from the file length. Account 1, the cash-sale customer, is never
// loaded or saved.
//
// Started from the set-up menu (KORVU056 one level below), the save also
// takes and posts each customer's opening balance.
#pragma once

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

void runCustomerEditor(Platform& platform, Context& context);

}  // namespace korvu
