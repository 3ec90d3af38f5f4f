// The real behaviour behind the item form's hooks.
#pragma once

#include "inventory/item_form_hooks.h"

namespace korvu {

// The save (Enter on the stock-key part, F10's and the windows' writes of
// the item), the purchase history it records, and the supplier panel.
void wireSave(ItemFormHooks& hooks);
// The pop-up windows: purchase history window, costs box, blueprint,
// matrix, labels, location quantities and the scale.
void wireWindows(ItemFormHooks& hooks);

// The hooks Edit Inventory runs with.
inline ItemFormHooks editInventoryHooks() {
  ItemFormHooks hooks = defaultItemFormHooks();
  wireSave(hooks);
  wireWindows(hooks);
  return hooks;
}

}  // namespace korvu
