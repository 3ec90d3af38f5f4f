#include "inventory-reports/report_files.h"

#include <algorithm>
#include <array>

#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/receipt.h"
#include "records/stock_key.h"
#include "records/supplier.h"

namespace korvu {

ReportFiles::ReportFiles(const Platform& p)
    : stockKeys(p.data(kStockKeyFile), kStockKeyLength),
      // A missing item file is an error (53), as in the item editor: made
      // empty here it would give reports without items and hide the loss.
      inventory(p.data(kInventoryFile), INVREC::kLength, OpenMode::Existing),
      vendors(p.data(kVendorFile), SUPREC::kLength),
      consignors(p.data(kConsignorFile), SUPREC::kLength),
      receipts(p.data(kReceiptFile), RCPTREC::kLength),
      itemLines(p.data(kItemLineFile), ITMREC::kLength) {}

std::string stockKeyOf(const RecordFile& stockKeys, long n) {
  std::string key;
  stockKeyOf(stockKeys, n, key);
  return key;
}

void stockKeyOf(const RecordFile& stockKeys, long n, std::string& into) {
  std::array<std::uint8_t, kStockKeyLength> rec{};  // NULs past the end
  const std::span<const std::uint8_t> bytes = stockKeys.view(n);
  std::copy_n(bytes.begin(), std::min(bytes.size(), rec.size()), rec.begin());
  field::readText(rec, 0, kStockKeyLength, into);
}

}  // namespace korvu
