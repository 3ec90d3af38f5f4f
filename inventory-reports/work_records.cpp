#include "inventory-reports/work_records.h"

#include <algorithm>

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
  std::vector<std::uint8_t> rec(kLength, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), rec.begin());
  ITEMWREC w;
  w.item = field::single(rec, 0);
  w.quantitySold = field::single(rec, 4);
  w.amountSold = field::single(rec, 8);
  w.sortKey = field::text(rec, 12, kKeyWidth);
  w.cost = field::dbl(rec, 62);
  return w;
}

std::vector<std::uint8_t> ITEMWREC::encode() const {
  std::vector<std::uint8_t> rec(kLength, 0);
  field::putSingle(rec, 0, item);
  field::putSingle(rec, 4, quantitySold);
  field::putSingle(rec, 8, amountSold);
  field::putText(rec, 12, kKeyWidth, sortKey);
  field::putDouble(rec, 62, cost);
  return rec;
}

}  // namespace korvu
