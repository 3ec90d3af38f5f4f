// Edit Inventory (KORVU046): the inventory item editor.
#pragma once

#include "frame/context.h"
#include "inventory/item_form_hooks.h"
#include "platform/platform.h"

namespace korvu {

// The program as the start menu runs it.
void runEditInventory(Platform& platform, Context& context);
// The same with the form's pop-ups and save given as hooks.
void runEditInventoryWith(Platform& platform, Context& context, ItemFormHooks hooks);

}  // namespace korvu
