// The item form's supplier hooks, served by one supplier panel.
//
// The form keeps its own copy of the panel's variables (the supplier kind,
// the vendor and consignor numbers, the new-entry flag), so every hook
// hands the form's copy to the panel, lets the panel act, takes the
// panel's variables back and moves the form's cursor where the panel says.
#pragma once

#include "inventory/item_form_hooks.h"

namespace korvu {

// The panel is built on the first call, on the form's vendor and consignor
// files (channels 3 and 4).
SupplierHooks supplierPanelHooks();

}  // namespace korvu
