/*
 * Walks the sorted work records one by one and joins each with its item and stock key.
 */
#include "inventory-reports/item_fetch.h"

#include "platform/basic_numbers.h"

namespace korvu {

bool ItemFetch::next(FetchedItem& f) {
  if (p_ >= order_.size()) return false;
  ITEMWREC::decode(work_.view(order_[p_++]), w_);
  f.number = basic::recordNumberOf(w_.item);
  f.cost = w_.cost;
  f.quantitySold = w_.quantitySold;
  f.amountSold = w_.amountSold;
  f.sortKey = w_.sortKey;
  if (f.number >= 1) {
    INVREC::decode(files_.inventory.view(f.number), f.item);
    stockKeyOf(files_.stockKeys, f.number, f.stockKey);
  } else {
    // The caller reuses the same object, so without this reset a record with no item number would
    // show the previous item's data.
    f.item = INVREC{};
    f.stockKey.clear();
  }
  f.conversion = f.item.conversionFactor();
  return true;
}

}  // namespace korvu
