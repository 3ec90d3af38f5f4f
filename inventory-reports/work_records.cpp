/*
 * Turns the two work records into fixed-length byte images and back, field by field at set
 * offsets. Both decoders first copy the input into a zeroed buffer of the full record length, so a
 * short input reads as zeros past its end and extra bytes are ignored. The two item encoders share
 * one helper, which keeps their layouts identical.
 */
#include "inventory-reports/work_records.h"

#include <algorithm>
#include <array>

#include "records/field_codec.h"

namespace korvu {

std::string salesWorkFileName(std::string_view station) {
  return "KORVUREC." + std::string(station);
}

std::string itemWorkFileName(std::string_view station) {
  return "KORVUINV." + std::string(station);
}

SALEWREC SALEWREC::decode(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> rec(kLength, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), rec.begin());
  return SALEWREC{field::single(rec, 0), field::single(rec, 4)};
}

std::vector<std::uint8_t> SALEWREC::encode() const {
  std::vector<std::uint8_t> rec(kLength, 0);
  field::putSingle(rec, 0, quantity);
  field::putSingle(rec, 4, amount);
  return rec;
}

ITEMWREC ITEMWREC::decode(std::span<const std::uint8_t> bytes) {
  ITEMWREC w;
  decode(bytes, w);
  return w;
}

void ITEMWREC::decode(std::span<const std::uint8_t> bytes, ITEMWREC& w) {
  std::array<std::uint8_t, kLength> rec{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), rec.begin());
  const field::In b(rec);
  w.item = field::single(b, 0);
  w.quantitySold = field::single(b, 4);
  w.amountSold = field::single(b, 8);
  field::readText(b, 12, kKeyWidth, w.sortKey);
  w.cost = field::dbl(b, 62);
}

namespace {

// Needs a buffer of at least 70 bytes: the key fills bytes 12 to 61 and the cost 62 to 69.
void encodeItem(const ITEMWREC& w, field::Out rec) {
  field::putSingle(rec, 0, w.item);
  field::putSingle(rec, 4, w.quantitySold);
  field::putSingle(rec, 8, w.amountSold);
  field::putText(rec, 12, ITEMWREC::kKeyWidth, w.sortKey);
  field::putDouble(rec, 62, w.cost);
}

}  // namespace

std::vector<std::uint8_t> ITEMWREC::encode() const {
  std::vector<std::uint8_t> rec(kLength, 0);
  encodeItem(*this, rec);
  return rec;
}

// Encodes into a local array, so adding a record needs no vector of its own as encode() does.
void ITEMWREC::appendTo(std::string& out) const {
  std::array<std::uint8_t, kLength> rec{};
  encodeItem(*this, rec);
  out.append(reinterpret_cast<const char*>(rec.data()), rec.size());
}

}  // namespace korvu
