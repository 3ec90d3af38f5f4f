/*
 * Converts location and quantity records between their fixed-length file bytes and C++ values, and
 * turns a location's file field into a data file name. decode() and encode() use the same field
 * offsets, so they must change together. quantityFile() returns nothing for a name it refuses, and
 * callers must check for that before opening.
 */
#include "inventory/location_records.h"

#include <algorithm>

#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/data_path.h"
#include "records/field_codec.h"

namespace korvu {

LOCREC LOCREC::decode(std::span<const std::uint8_t> bytes) {
  LOCREC r;
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), r.raw.begin());
  const field::In b(r.raw);
  r.name = field::text(b, 0, kNameWidth);
  r.file = field::text(b, kNameWidth, kFileWidth);
  return r;
}

std::vector<std::uint8_t> LOCREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putText(b, 0, kNameWidth, name);
  field::putText(b, kNameWidth, kFileWidth, file);
  return out;
}

LOCREC LOCREC::standard(int i) {
  LOCREC r;
  r.name = "LOCATION" + basic::strSingle(static_cast<float>(i));
  // The last three digits of 1000 + i pad the number: 7 gives 1007 and so 007.
  const std::string digits = std::to_string(1000 + i);
  r.file = "VUBLO" + digits.substr(digits.size() - 3);
  return r;
}

std::optional<std::string> LOCREC::quantityFile() const {
  const std::string stem = FNRTRIM(file);
  // Separators are refused before the suffix is added; the complete name must then pass
  // isPlainDataName().
  if (stem.empty() || stem.find_first_of("/\\") != std::string::npos) return std::nullopt;
  std::string name = stem + ".DTA";
  if (!isPlainDataName(name)) return std::nullopt;
  return name;
}

LOCQREC LOCQREC::decode(std::span<const std::uint8_t> bytes) {
  // Bytes that a short input lacks stay zero.
  std::array<std::uint8_t, kLength> raw{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), raw.begin());
  LOCQREC r;
  r.quantity = field::single(raw, 0);
  return r;
}

std::vector<std::uint8_t> LOCQREC::encode() const {
  std::vector<std::uint8_t> out(kLength, 0);
  field::putSingle(out, 0, quantity);
  return out;
}

}  // namespace korvu
