// The item form's pop-ups and its save, as hooks the form calls.
//
// The form does what the form owns before it calls a hook: the refusals
// that depend only on the form (an item must be selected, the item kind
// must allow the option, the cursor must be in the cost field) and the
// supplier-panel places of the key table. The hook then runs the whole
// pop-up or save through the form's public interface (ItemForm), which
// gives it the form's state and record buffer, its files, the screen
// save, the text-message form and the price recomputation.
//
//   key             hook             the form has already checked
//   F3, Alt-H       purchaseHistory  not on row 5; a perpetual, vendor item
//   F5, Alt-F       costsBox         the cursor in the cost field (row 19)
//   F9              blueprint        not on row 5; not a matrix or unique item
//   F10             matrix           not on row 5; item number 1 to the limit
//   Alt-B           labels           -
//   Alt-L           locations        not on row 5
//   Alt-S           scale            -
//   Enter           save             not the item-number part; the key checks
//                                    on the stock-key part
//   row 16 keys     supplier.type    -
//   PgUp/PgDn/End   supplier.scan    -
//   Enter (panel)   supplier.enter   the cursor in the new-supplier panel
//   (start, load)   supplier.show    -
//
// defaultItemFormHooks() gives hooks that show a short "not yet" message
// and change nothing, so every key of the key table answers until the
// pop-up behind it is wired in.
#pragma once

#include <functional>

namespace korvu {

class ItemForm;

struct SupplierHooks {
  // Shows the current account of the form's supplier kind in the panel
  // (at start, when an item is loaded, on leaving row 16).
  std::function<void(ItemForm&)> show;
  // A character typed on row 16 (codes 32 to 122).
  std::function<void(ItemForm&, int key)> type;
  // PgUp, PgDn or End, on any row.
  std::function<void(ItemForm&, int key)> scan;
  // Enter while the new-supplier panel is being typed.
  std::function<void(ItemForm&)> enter;
};

struct ItemFormHooks {
  using Action = std::function<void(ItemForm&)>;
  Action purchaseHistory;
  Action costsBox;
  Action blueprint;
  Action matrix;
  Action labels;
  Action locations;
  Action scale;
  Action save;
  SupplierHooks supplier;
};

ItemFormHooks defaultItemFormHooks();

}  // namespace korvu
