#include "inventory/item_form_wiring.h"

namespace korvu {

void wireSave(ItemFormHooks& /*hooks*/) {}

}  // namespace korvu
