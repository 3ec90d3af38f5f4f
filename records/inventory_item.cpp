/*
 * Translates item records between their 410 stored bytes and the fields of INVREC, and classifies
 * item numbers. decode keeps the raw bytes beside the fields, and encode lays the fields over a
 * copy of them, so a program that changes one field hands back the rest as it was. The two field
 * lists mirror each other: an offset or width changed in one must change in the other and in the
 * header's table.
 */
#include "records/inventory_item.h"

#include <algorithm>

#include "records/field_codec.h"

namespace korvu {

// Builds a new record through the two-argument form, so the field list exists only once.
INVREC INVREC::decode(std::span<const std::uint8_t> bytes) {
  INVREC r;
  decode(bytes, r);
  return r;
}

// Every field is assigned, so nothing of the record previously held in r survives when a caller
// reuses it.
void INVREC::decode(std::span<const std::uint8_t> bytes, INVREC& r) {
  std::array<char, kLength> t;  // the texts, NULs read as blanks
  field::copyAndBlankNuls(bytes, r.raw, t);
  // Numbers are read from the raw bytes, not from t: a NUL turned into a blank (0x20) would alter
  // a binary value. The quantity 3, for example, is stored as six NULs followed by 40 82.
  const field::In b(r.raw);
  field::copyText(t, 0, 3, r.classNumber);
  field::copyText(t, 3, 30, r.description);
  field::copyText(t, 33, 30, r.detail1);
  field::copyText(t, 63, 30, r.detail2);
  field::copyText(t, 93, 2, r.unitIn);
  field::copyText(t, 95, 8, r.crossReference);
  field::copyText(t, 103, 4, r.unitOut);
  field::copyText(t, 107, 1, r.commissionCode);
  field::copyText(t, 108, 10, r.minimumPrice);
  r.blueprintFlag = field::int16(b, 120);
  field::copyText(t, 122, 1, r.inUseMark);
  field::copyText(t, 123, 30, r.entryClerk);
  field::copyText(t, 153, 30, r.location);
  r.lastCustomer = field::single(b, 183);
  r.lastSoldPrice = field::single(b, 187);
  r.onHand = field::dbl(b, 191);
  r.sold = field::dbl(b, 199);
  r.committed = field::dbl(b, 207);
  r.onOrder = field::dbl(b, 215);
  r.minimumQuantity = field::dbl(b, 223);
  r.maximumQuantity = field::dbl(b, 231);
  // Starts at 247, not 239: the eight bytes between belong to no field and survive only in raw.
  field::copyText(t, 247, 8, r.dateEntered);
  r.costOfSales = field::dbl(b, 255);
  r.amountSold = field::dbl(b, 263);
  r.freight = field::dbl(b, 271);
  r.conversion = field::dbl(b, 279);
  // Record numbers held as singles are exact for whole numbers up to 16,777,216.
  r.matrixPointer = field::single(b, 287);
  r.historyPointer = field::single(b, 291);
  r.saleStart = field::int16(b, 295);
  r.saleEnd = field::int16(b, 297);
  r.salePrice = field::single(b, 299);
  field::copyText(t, 303, 1, r.supplierType);
  field::copyText(t, 304, 6, r.supplierNumber);
  field::copyText(t, 310, 1, r.agreement);
  field::copyText(t, 311, 2, r.consignPercent);
  field::copyText(t, 313, 10, r.status);
  field::copyText(t, 323, 10, r.dateAcquired);
  field::copyText(t, 333, 10, r.unitCost);
  field::copyText(t, 343, 10, r.markup);
  field::copyText(t, 353, 10, r.regularPrice);
  field::copyText(t, 363, 10, r.lastSoldDate);
  field::copyText(t, 373, 6, r.lastInvoice);
  field::copyText(t, 379, 1, r.taxCode);
  field::copyText(t, 390, 10, r.acquiredUnder);
}

std::vector<std::uint8_t> INVREC::encode() const {
  // Starting from raw carries over the bytes no field owns: 118-119, 239-246, 380-389 and 400-409.
  // In a record built from scratch they are NULs.
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 3, classNumber);
  field::putText(b, 3, 30, description);
  field::putText(b, 33, 30, detail1);
  field::putText(b, 63, 30, detail2);
  field::putText(b, 93, 2, unitIn);
  field::putText(b, 95, 8, crossReference);
  field::putText(b, 103, 4, unitOut);
  field::putText(b, 107, 1, commissionCode);
  field::putText(b, 108, 10, minimumPrice);
  field::putInt16(b, 120, blueprintFlag);
  field::putText(b, 122, 1, inUseMark);
  field::putText(b, 123, 30, entryClerk);
  field::putText(b, 153, 30, location);
  field::putSingle(b, 183, lastCustomer);
  field::putSingle(b, 187, lastSoldPrice);
  field::putDouble(b, 191, onHand);
  field::putDouble(b, 199, sold);
  field::putDouble(b, 207, committed);
  field::putDouble(b, 215, onOrder);
  field::putDouble(b, 223, minimumQuantity);
  field::putDouble(b, 231, maximumQuantity);
  field::putText(b, 247, 8, dateEntered);
  field::putDouble(b, 255, costOfSales);
  field::putDouble(b, 263, amountSold);
  field::putDouble(b, 271, freight);
  field::putDouble(b, 279, conversion);
  field::putSingle(b, 287, matrixPointer);
  field::putSingle(b, 291, historyPointer);
  field::putInt16(b, 295, saleStart);
  field::putInt16(b, 297, saleEnd);
  field::putSingle(b, 299, salePrice);
  field::putText(b, 303, 1, supplierType);
  field::putText(b, 304, 6, supplierNumber);
  field::putText(b, 310, 1, agreement);
  field::putText(b, 311, 2, consignPercent);
  field::putText(b, 313, 10, status);
  field::putText(b, 323, 10, dateAcquired);
  field::putText(b, 333, 10, unitCost);
  field::putText(b, 343, 10, markup);
  field::putText(b, 353, 10, regularPrice);
  field::putText(b, 363, 10, lastSoldDate);
  field::putText(b, 373, 6, lastInvoice);
  field::putText(b, 379, 1, taxCode);
  field::putText(b, 390, 10, acquiredUnder);
  return out;
}

// The limit itself is still perpetual: with a limit of 500, item 500 is perpetual and 501 unique.
// A limit of 0 makes every valid item number unique.
ItemKind itemKind(long itemNumber, long perpetualLimit) {
  return itemNumber <= perpetualLimit ? ItemKind::Perpetual : ItemKind::Unique;
}

// 99999 is refused even when the file is long enough to hold it: with 100000 records, 99998 passes
// and 99999 does not.
bool isItemRecord(long itemNumber, long recordCount) {
  return itemNumber >= 1 && itemNumber <= recordCount && itemNumber != kMiscSaleItem;
}

}  // namespace korvu
