/*
 * Builds the default set of hooks, filling every one so that the form can call it without testing
 * for an empty function. Most only show a message; typing on row 16 is the exception and edits the
 * screen and the form's cursor directly.
 */
#include "inventory/item_form_hooks.h"

#include <string>

#include "inventory/item_form.h"

namespace korvu {

namespace {

ItemFormHooks::Action notYet(const char* what) {
  // The lambda keeps the pointer, not a copy of the text, so `what` must outlive the hook, as
  // string literals do.
  return [what](ItemForm& form) { form.textMessage(std::string(what) + " Not Yet Available."); };
}

// Until the supplier panel is wired in, row 16 takes the supplier number
// as digits.
void typeSupplierDigits(ItemForm& form, int key) {
  ItemFormState& s = form.state();
  if (key < '0' || key > '9') {
    form.message(9);
    return;
  }
  // The number has four columns, 24 to 27; a cursor at 28 means it is full.
  if (s.col > 27) {
    form.message(2);
    return;
  }
  // A first digit starts a new number, so columns 24 to 33 are cleared before it is written.
  if (s.col == 24) form.put(16, 24, std::string(10, ' '));
  form.put(16, s.col, std::string(1, static_cast<char>(key)));
  ++s.col;
}

}  // namespace

ItemFormHooks defaultItemFormHooks() {
  ItemFormHooks h;
  h.purchaseHistory = notYet("Purchase History");
  h.costsBox = notYet("Item/Freight Costs");
  h.blueprint = notYet("Blueprint Price Tables");
  h.matrix = notYet("Matrix");
  h.labels = notYet("Bar Code Labels");
  h.locations = notYet("Location Quantities");
  h.scale = notYet("Scale Reading");
  h.save = notYet("Saving Items");
  // A do-nothing function rather than an empty one, since calling an empty std::function throws.
  h.supplier.show = [](ItemForm&) {};
  h.supplier.type = typeSupplierDigits;
  h.supplier.scan = [](ItemForm& form, int) {
    form.textMessage("Vendor/Consignor Scan Not Yet Available.");
  };
  h.supplier.enter = [](ItemForm& form) { form.message(3); };
  return h;
}

}  // namespace korvu
