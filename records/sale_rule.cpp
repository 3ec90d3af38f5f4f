/*
 * Decodes sale rules and converts dates to and from their packed 16-bit form, with the year from
 * bit 9 up, the month in bits 5 to 8 and the day in bits 0 to 4.
 */
#include "records/sale_rule.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/basic_numbers.h"
#include "records/field_codec.h"

namespace korvu {

SDAREC SDAREC::decode(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> rec(kLength, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), rec.begin());
  SDAREC r;
  r.item = field::single(rec, 0);
  r.firstDay = field::int16(rec, 4);
  r.lastDay = field::int16(rec, 6);
  r.amount = field::single(rec, 8);
  r.classPattern = field::text(rec, 12, 3);
  return r;
}

std::int16_t FNPACKDATE(std::string_view d) {
  if (d.size() < 10) return 0;
  const long year = static_cast<long>(basic::val(d.substr(6, 4)));
  if (year < 1980) return 0;
  // "12-01-1990" gives 10 x 512 + 12 x 32 + 1 = 5505.
  long v = (year - 1980) * 512 + static_cast<long>(basic::val(d.substr(0, 2))) * 32 +
           static_cast<long>(basic::val(d.substr(3, 2)));
  if (year >= 2044) v -= 65536;
  return static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L));
}

std::string FNUNPACKDATE(std::int16_t packed) {
  // Unsigned, so dates from 2044 on shift without their sign. For 5505, the high byte 21 halves to
  // 10, dropping the month's top bit: 1990.
  const auto p = static_cast<std::uint16_t>(packed);
  const int month = (p & 480) / 32;
  const int day = p & 31;
  const int year = 1980 + (p >> 8) / 2;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", month, day, year);
  return buf;
}

}  // namespace korvu
