#include "inventory-reports/report_files.h"

#include "records/field_codec.h"
#include "records/inventory_item.h"
#include "records/receipt.h"
#include "records/stock_key.h"
#include "records/supplier.h"

namespace korvu {

ReportFiles::ReportFiles(const Platform& p)
    : stockKeys(p.data(kStockKeyFile), kStockKeyLength),
      inventory(p.data(kInventoryFile), INVREC::kLength),
      vendors(p.data(kVendorFile), SUPREC::kLength),
      consignors(p.data(kConsignorFile), SUPREC::kLength),
      receipts(p.data(kReceiptFile), RCPTREC::kLength),
      itemLines(p.data(kItemLineFile), ITMREC::kLength) {}

std::string stockKeyOf(const RecordFile& stockKeys, long n) {
  return field::text(stockKeys.read(n), 0, kStockKeyLength);
}

}  // namespace korvu
