/*
 * Converts blueprint pages and the small map records between stored bytes and fields. A page
 * carries its original bytes along in raw: decode fills them, and encode copies them and lays the
 * fields on top. Bytes that belong to no field thus survive a read and a write. encode leaves raw
 * itself unchanged, so the members hold the current values.
 */
#include "records/blueprint.h"

#include <algorithm>

#include "records/field_codec.h"

namespace korvu {

namespace {

constexpr std::size_t kTitle = 0;
constexpr std::size_t kTitleWidth = 30;
constexpr std::size_t kBlank = 30;
constexpr std::size_t kBlankWidth = 14;
constexpr std::size_t kItem = 44;
constexpr std::size_t kSaleType = 48;
constexpr std::size_t kSetup = 54;
constexpr std::size_t kMinWidth = 62;
constexpr std::size_t kScreen = 66;
// Fourteen factors of 8 bytes fill 70 to 181, and the custom sizes follow directly at 182.
constexpr std::size_t kFactors = 70;
constexpr std::size_t kCustom = 182;

}  // namespace

BlueprintMapRecord BlueprintMapRecord::decode(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, kLength> raw{};
  // Missing bytes stay zero, so a map record read from empty input has the value 0, meaning no
  // page or no item.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), raw.begin());
  return BlueprintMapRecord{field::single(raw, 0)};
}

std::vector<std::uint8_t> BlueprintMapRecord::encode() const {
  std::vector<std::uint8_t> out(kLength, 0);
  field::putSingle(out, 0, value);
  return out;
}

BLUREC BLUREC::newPage(float item) {
  // The blanks are bytes of their own: an unwritten text reads as blanks
  // too, so setting the fields would leave the NULs in place.
  std::array<std::uint8_t, kLength> bytes{};
  // Blanks fill bytes 0 to 43, the title and the blank field together; the item number begins at
  // 44.
  std::fill_n(bytes.begin(), kTitleWidth + kBlankWidth, static_cast<std::uint8_t>(' '));
  BLUREC r = decode(bytes);
  // This sets the member alone; the number reaches the bytes when encode runs.
  r.itemNumber = item;
  return r;
}

BLUREC BLUREC::decode(std::span<const std::uint8_t> bytes) {
  BLUREC r;
  // Input shorter than a page leaves the rest of raw at zero, and input beyond 256 bytes is
  // dropped.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  r.title = field::text(r.raw, kTitle, kTitleWidth);
  r.blank = field::text(r.raw, kBlank, kBlankWidth);
  r.itemNumber = field::single(r.raw, kItem);
  r.saleType = field::int16(r.raw, kSaleType);
  r.setupAmount = field::dbl(r.raw, kSetup);
  r.minimumWidth = field::single(r.raw, kMinWidth);
  r.screenAmount = field::single(r.raw, kScreen);
  for (int k = 0; k < kSizes; ++k) r.factors[k] = field::dbl(r.raw, kFactors + 8 * k);
  for (int k = 0; k < kCustomSizes; ++k) r.custom[k] = field::single(r.raw, kCustom + 4 * k);
  return r;
}

std::vector<std::uint8_t> BLUREC::encode() const {
  // Starting from raw, not from zeros, is what preserves bytes 50 to 53 and 194 to 255.
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  field::putText(out, kTitle, kTitleWidth, title);
  field::putText(out, kBlank, kBlankWidth, blank);
  field::putSingle(out, kItem, itemNumber);
  field::putInt16(out, kSaleType, saleType);
  field::putDouble(out, kSetup, setupAmount);
  field::putSingle(out, kMinWidth, minimumWidth);
  field::putSingle(out, kScreen, screenAmount);
  for (int k = 0; k < kSizes; ++k) field::putDouble(out, kFactors + 8 * k, factors[k]);
  for (int k = 0; k < kCustomSizes; ++k) field::putSingle(out, kCustom + 4 * k, custom[k]);
  return out;
}

}  // namespace korvu
