/*
 * Converts purchase history entries between their 40 bytes and typed fields. Both directions use
 * the same offsets, so a change to one must be made in the other as well.
 */
#include "records/purchase_history.h"

#include <algorithm>

#include "records/field_codec.h"

namespace korvu {

IPHREC IPHREC::decode(std::span<const std::uint8_t> bytes) {
  IPHREC r;
  // Copies at most 40 bytes into the zeroed raw buffer. The fields are then read from raw and not
  // from the input, so a short or empty input cannot lead to a read past its end.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.linkUp = field::single(b, 0);
  r.linkDown = field::single(b, 4);
  r.purchased = field::single(b, 8);
  r.inStock = field::single(b, 12);
  r.unitCost = field::single(b, 16);
  r.date = field::int16(b, 20);
  r.time = field::int16(b, 22);
  r.updated = field::int16(b, 24);
  r.updatedTime = field::int16(b, 26);
  r.spare28 = field::int16(b, 28);
  r.spare30 = field::int16(b, 30);
  r.item = field::single(b, 32);
  r.source = field::single(b, 36);
  return r;
}

std::vector<std::uint8_t> IPHREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putSingle(b, 0, linkUp);
  field::putSingle(b, 4, linkDown);
  field::putSingle(b, 8, purchased);
  field::putSingle(b, 12, inStock);
  field::putSingle(b, 16, unitCost);
  field::putInt16(b, 20, date);
  field::putInt16(b, 22, time);
  field::putInt16(b, 24, updated);
  field::putInt16(b, 26, updatedTime);
  field::putInt16(b, 28, spare28);
  field::putInt16(b, 30, spare30);
  field::putSingle(b, 32, item);
  field::putSingle(b, 36, source);
  return out;
}

}  // namespace korvu
