/*
 * Points the form's save and supplier hooks at their implementations, leaving the others.
 */
#include "inventory/item_form_wiring.h"
#include "inventory/item_save.h"
#include "inventory/supplier_hooks.h"

namespace korvu {

void wireSave(ItemFormHooks& hooks) {
  hooks.save = saveItem;
  hooks.supplier = supplierPanelHooks();
}

}  // namespace korvu
