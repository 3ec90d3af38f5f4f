/*
 * Splits a purchase order into its 25 text fields and joins them again. The widths are listed once
 * and the offsets are summed from them at compile time, so decode and encode share one layout.
 */
#include "records/purchase_order.h"

#include <algorithm>

#include "platform/basic_numbers.h"
#include "records/field_codec.h"

namespace korvu {

namespace {

constexpr std::array<std::size_t, POFREC::kFields> widths() {
  std::array<std::size_t, POFREC::kFields> w{};
  std::size_t k = 0;
  for (int i = 0; i < 8; ++i) w[k++] = 30;
  for (int i = 0; i < 6; ++i) w[k++] = 35;
  for (int i = 0; i < 7; ++i) w[k++] = 10;
  w[k++] = 5;
  w[k++] = 5;
  w[k++] = 10;
  w[k++] = 10;
  return w;
}

constexpr std::array<std::size_t, POFREC::kFields> offsets() {
  std::array<std::size_t, POFREC::kFields> o{};
  const auto w = widths();
  std::size_t at = 0;
  for (std::size_t k = 0; k < POFREC::kFields; ++k) {
    o[k] = at;
    at += w[k];
  }
  return o;
}

// The sums are 8 x 30 = 240, then 6 x 35 to 450, 7 x 10 to 520, and 5 for field 22 to 525. A wrong
// width stops the build here.
static_assert(offsets()[POFREC::kPayeeField - 1] == 525);
static_assert(offsets()[POFREC::kFields - 1] + widths()[POFREC::kFields - 1] == POFREC::kLength);

}  // namespace

const std::array<std::size_t, POFREC::kFields> POFREC::kOffsets = offsets();
const std::array<std::size_t, POFREC::kFields> POFREC::kWidths = widths();

POFREC POFREC::decode(std::span<const std::uint8_t> bytes) {
  POFREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  for (std::size_t k = 0; k < kFields; ++k)
    r.fields[k] = field::text(r.raw, kOffsets[k], kWidths[k]);
  return r;
}

std::vector<std::uint8_t> POFREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  for (std::size_t k = 0; k < kFields; ++k) field::putText(out, kOffsets[k], kWidths[k], fields[k]);
  return out;
}

long POFREC::vendorNumber() const {
  // Skips the payee letter: "V0042" gives 42, and blanks give 0. The field must hold at least one
  // character, as it does after decode, or substr throws.
  return basic::recordNumberOf(basic::val(payee().substr(1, 4)));
}

}  // namespace korvu
