/*
 * Turns a 240-byte account record into twelve fixed-width texts and back, and appends new
 * accounts. decode keeps the whole record in raw beside the texts; encode starts from that copy
 * and lays the texts over it. The copy is needed because a field of NUL bytes reads as spaces, so
 * the texts alone could not give the old bytes back.
 */
#include "records/supplier.h"

#include <algorithm>

#include "records/append.h"
#include "records/field_codec.h"

namespace korvu {

SUPREC SUPREC::decode(std::span<const std::uint8_t> bytes) {
  SUPREC r;
  // At most 240 bytes are taken. A shorter input leaves the rest of raw zero, and the fields are
  // read from raw so that their offsets exist either way.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.name = field::text(b, 0, 30);
  r.street = field::text(b, 30, 30);
  r.cityStateZip = field::text(b, 60, 30);
  r.telephone = field::text(b, 90, 30);
  r.comment1 = field::text(b, 120, 30);
  r.comment2 = field::text(b, 150, 30);
  r.firstActivity = field::text(b, 180, 10);
  r.lastActivity = field::text(b, 190, 10);
  r.lastInvoice = field::text(b, 200, 10);
  r.lastAmount = field::text(b, 210, 10);
  r.volume = field::text(b, 220, 10);
  r.balanceDue = field::text(b, 230, 10);
  return r;
}

std::vector<std::uint8_t> SUPREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, 30, name);
  field::putText(b, 30, 30, street);
  field::putText(b, 60, 30, cityStateZip);
  field::putText(b, 90, 30, telephone);
  field::putText(b, 120, 30, comment1);
  field::putText(b, 150, 30, comment2);
  field::putText(b, 180, 10, firstActivity);
  field::putText(b, 190, 10, lastActivity);
  field::putText(b, 200, 10, lastInvoice);
  field::putText(b, 210, 10, lastAmount);
  field::putText(b, 220, 10, volume);
  field::putText(b, 230, 10, balanceDue);
  return out;
}

long appendSupplier(RecordFile& file, RecordFile& messages, bool network, const SUPREC& account) {
  return appendRecord(file, messages, network, account.encode());
}

}  // namespace korvu
