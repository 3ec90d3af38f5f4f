// Create/Edit Vendors (KORVU045) and Create/Edit Consignors (KORVU044):
// one form for one payee account, picked by number, by Home/End/PgUp/PgDn
// or from the name pick list, saved with Enter; in set-up mode every save
// also takes the account's pre-system balance.
#pragma once

namespace korvu {

struct Context;
class Platform;

void runVendorEditor(Platform& platform, Context& context);
void runConsignorEditor(Platform& platform, Context& context);

}  // namespace korvu
