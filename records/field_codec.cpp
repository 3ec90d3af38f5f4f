#include "records/field_codec.h"

#include "platform/fixed_text.h"

#include <algorithm>
#include <stdexcept>

#include "platform/mbf.h"

namespace korvu::field {

void outsideRecord(std::size_t size, std::size_t offset, std::size_t width) {
  throw std::out_of_range("field at offset " + std::to_string(offset) + ", width " +
                          std::to_string(width) + " lies outside a record of " +
                          std::to_string(size) + " bytes");
}

std::string text(In rec, std::size_t offset, std::size_t width) {
  std::string s;
  readText(rec, offset, width, s);
  return s;
}

void putText(Out rec, std::size_t offset, std::size_t width, std::string_view value) {
  const std::string want = fitField(value, width);
  if (text(rec, offset, width) == want) return;
  std::copy(want.begin(), want.end(), rec.begin() + static_cast<std::ptrdiff_t>(offset));
}

void putInt16(Out rec, std::size_t offset, std::int16_t value) {
  check(rec.size(), offset, 2);
  const auto u = static_cast<std::uint16_t>(value);
  rec[offset] = static_cast<std::uint8_t>(u & 0xFF);
  rec[offset + 1] = static_cast<std::uint8_t>(u >> 8);
}

void putSingle(Out rec, std::size_t offset, float value) {
  if (single(rec, offset) == value) return;
  const mbf::Single bytes = mbf::singleOf(value);
  std::copy(bytes.begin(), bytes.end(), rec.begin() + static_cast<std::ptrdiff_t>(offset));
}

void putDouble(Out rec, std::size_t offset, double value) {
  if (dbl(rec, offset) == value) return;
  const mbf::Double bytes = mbf::doubleOf(value);
  std::copy(bytes.begin(), bytes.end(), rec.begin() + static_cast<std::ptrdiff_t>(offset));
}

bool isBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

}  // namespace korvu::field
