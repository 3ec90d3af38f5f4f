#include "inventory-reports/item_fetch.h"

#include "platform/basic_numbers.h"

namespace korvu {

std::optional<FetchedItem> ItemFetch::next() {
  if (p_ >= order_.size()) return std::nullopt;
  const ITEMWREC w = ITEMWREC::decode(work_.read(order_[p_++]));
  FetchedItem f;
  f.number = basic::recordNumberOf(w.item);
  f.cost = w.cost;
  f.quantitySold = w.quantitySold;
  f.amountSold = w.amountSold;
  f.sortKey = w.sortKey;
  if (f.number >= 1) {
    f.item = INVREC::decode(files_.inventory.read(f.number));
    f.stockKey = stockKeyOf(files_.stockKeys, f.number);
  }
  f.conversion = f.item.conversionFactor();
  return f;
}

}  // namespace korvu
