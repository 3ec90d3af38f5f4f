/*
 * Converts payment register records between bytes and the two fields read here, and names payment
 * types. raw carries the unread first 25 bytes from decode to encode, so they go back unchanged.
 */
#include "records/payment_register.h"

#include <algorithm>
#include <array>

#include "platform/basic_numbers.h"
#include "records/field_codec.h"

namespace korvu {

namespace {

constexpr std::array<const char*, 9> kTypeNames = {
    "CASH  ", "PER CK", "BUS CK", "TRV CK", "AMEX  ", "M/C   ", "VISA  ", "OTHER ", "CREDIT",
};

}  // namespace

ARPREC ARPREC::decode(std::span<const std::uint8_t> bytes) {
  ARPREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  r.type = field::text(r.raw, 25, 2);
  r.reference = field::text(r.raw, 27, 11);
  return r;
}

std::vector<std::uint8_t> ARPREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  field::putText(out, 25, 2, type);
  field::putText(out, 27, 11, reference);
  return out;
}

int ARPREC::typeNumber() const {
  return static_cast<int>(basic::recordNumberOf(basic::val(type)));
}

std::string paymentTypeName(int t) {
  if (t >= 1 && t <= 9) return kTypeNames[static_cast<std::size_t>(t - 1)];
  if (t <= 0) return "";
  // Adding 1000 and dropping the first digit pads to three places: 12 becomes 1012, then "012".
  // The cap keeps four digits, so 1500 gives PMT999.
  const std::string digits = std::to_string(1000 + std::min(t, 999));
  return "PMT" + digits.substr(1);
}

}  // namespace korvu
