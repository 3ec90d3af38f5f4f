/*
 * Matches consigned items to a consignor's number and reads an item's stock key text.
 */
#include "account-lists/consignor_items.h"

#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/stock_key.h"

namespace korvu {

// The number is compared by value, so "000002" matches consignor 2.
bool isConsignedBy(const INVREC& item, long consignor) {
  return item.isConsignment() && static_cast<long>(basic::val(item.supplierNumber)) == consignor;
}

std::string itemStockKey(const RecordFile& stockKeys, long n) {
  return field::text(stockKeys.read(n), 0, kStockKeyLength);
}

}  // namespace korvu
