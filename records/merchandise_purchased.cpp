/*
 * Converts the purchase line between its 55 bytes and text fields, with raw as the base for
 * encoding; the amount stays text until amountValue is called, so a damaged amount does not stop
 * the record from being decoded.
 */
#include "records/merchandise_purchased.h"

#include <algorithm>

#include "records/field_codec.h"
#include "records/numeric_text.h"

namespace korvu {

MPAREC MPAREC::decode(std::span<const std::uint8_t> bytes) {
  MPAREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.date = field::text(b, 0, 10);
  r.vendor = field::text(b, 10, 5);
  r.vendorName = field::text(b, 15, 30);
  r.amount = field::text(b, 45, 10);
  return r;
}

std::vector<std::uint8_t> MPAREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 10, date);
  field::putText(b, 10, 5, vendor);
  field::putText(b, 15, 30, vendorName);
  field::putText(b, 45, 10, amount);
  return out;
}

// A blank amount gives 0, and record 0 leaves the record number out of the error message.
double MPAREC::amountValue(long record) const {
  return field::decimal(amount, {kMerchandisePurchasedFile, "amount", record});
}

}  // namespace korvu
