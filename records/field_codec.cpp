/*
 * Writes texts, integers and MBF numbers into a record's bytes and holds the out-of-line text
 * read. The text and floating-point writers first compare the new value with what the bytes read
 * as and return if they match, so an unchanged field keeps its exact bytes.
 */
#include "records/field_codec.h"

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

// The value cut or blank-filled to the width (LSET), in place; bytes that
// read as it already (NULs read as blanks) stay as they are.
void putText(Out rec, std::size_t offset, std::size_t width, std::string_view value) {
  check(rec.size(), offset, width);
  const std::string_view shown = value.substr(0, width);
  std::uint8_t* const to = rec.data() + offset;
  // What position i should hold after the write: the cut value, then blanks up to the width.
  auto wanted = [&](std::size_t i) { return i < shown.size() ? shown[i] : ' '; };
  std::size_t i = 0;
  while (i < width && static_cast<char>(to[i] == 0 ? ' ' : to[i]) == wanted(i)) ++i;
  if (i == width) return;
  // One difference rewrites the whole field, so NULs in it become blanks too: Z, NUL, NUL with the
  // value Q turns into Q and two blanks.
  std::copy(shown.begin(), shown.end(), to);
  std::fill(to + shown.size(), to + width, static_cast<std::uint8_t>(' '));
}

void putInt16(Out rec, std::size_t offset, std::int16_t value) {
  check(rec.size(), offset, 2);
  // Going through the unsigned type keeps the bit pattern for the split: -2 is 0xFFFE, stored as
  // FE FF.
  const auto u = static_cast<std::uint16_t>(value);
  rec[offset] = static_cast<std::uint8_t>(u & 0xFF);
  rec[offset + 1] = static_cast<std::uint8_t>(u >> 8);
}

void putSingle(Out rec, std::size_t offset, float value) {
  // This read also checks the bounds, before the copy below.
  if (single(rec, offset) == value) return;
  const mbf::Single bytes = mbf::singleOf(value);
  std::copy(bytes.begin(), bytes.end(), rec.begin() + static_cast<std::ptrdiff_t>(offset));
}

void putDouble(Out rec, std::size_t offset, double value) {
  if (dbl(rec, offset) == value) return;
  // Converting before the copy means that a value MBF cannot hold throws while the record is still
  // untouched.
  const mbf::Double bytes = mbf::doubleOf(value);
  std::copy(bytes.begin(), bytes.end(), rec.begin() + static_cast<std::ptrdiff_t>(offset));
}

bool isBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

}  // namespace korvu::field
