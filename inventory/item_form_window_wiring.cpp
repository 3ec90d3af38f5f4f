#include "inventory/item_form_wiring.h"

namespace korvu {

void wireWindows(ItemFormHooks& /*hooks*/) {}

}  // namespace korvu
