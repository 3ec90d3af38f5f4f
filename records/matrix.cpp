/*
 * Turns the fixed-length heading, directory and cell records into structs and back. A decode
 * copies the input into the struct's raw array and reads the fields from that copy. An encode
 * starts from raw and writes the fields over it, so bytes that no field owns survive a read and a
 * rewrite. Builders of new records encode once and store the result in raw, so raw and the fields
 * agree from the start.
 */
#include "records/matrix.h"

#include <algorithm>

#include "records/field_codec.h"

namespace korvu {

namespace {

constexpr std::size_t kEntryStart = 6;
constexpr std::size_t kEntryStride = 19;
// The link follows the 15 heading characters; its 4 bytes complete the stride of 19.
constexpr std::size_t kLinkOffset = 15;  // within an entry
constexpr std::size_t kDirectoryStart = 6;
constexpr std::size_t kDirectoryNext = 262;
constexpr std::size_t kCellStart = 6;
constexpr std::size_t kCellStride = 28;

// Takes a 0-based index: the title, index 16, starts at 6 + 19 * 16 = 310, and its link at 325
// ends the 329-byte record.
std::size_t entryOffset(int index) {
  return kEntryStart + kEntryStride * static_cast<std::size_t>(index);
}
// Also 0-based: index 15 starts at 6 + 28 * 15 = 426 and ends before 454, where the unused tail
// begins.
std::size_t cellOffset(int index) {
  return kCellStart + kCellStride * static_cast<std::size_t>(index);
}

template <std::size_t N>
void copyIn(std::span<const std::uint8_t> bytes, std::array<std::uint8_t, N>& raw) {
  // The smaller size bounds the copy: longer input is cut to N, and shorter input leaves the zeros
  // already in raw.
  std::copy_n(bytes.begin(), std::min(bytes.size(), N), raw.begin());
}

}  // namespace

GRDREC GRDREC::decode(std::span<const std::uint8_t> bytes) {
  GRDREC r;
  copyIn(bytes, r.raw);
  const field::In b(r.raw);
  r.item = field::single(b, 0);
  r.kind = field::int16(b, 4);
  for (int i = 0; i < matrix::kEntries; ++i) {
    r.entries[i] = field::text(b, entryOffset(i), matrix::kHeadingWidth);
    r.links[i] = field::single(b, entryOffset(i) + kLinkOffset);
  }
  return r;
}

std::vector<std::uint8_t> GRDREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putSingle(b, 0, item);
  field::putInt16(b, 4, kind);
  for (int i = 0; i < matrix::kEntries; ++i) {
    field::putText(b, entryOffset(i), matrix::kHeadingWidth, entries[i]);
    field::putSingle(b, entryOffset(i) + kLinkOffset, links[i]);
  }
  return out;
}

GRDREC GRDREC::fresh(float item, std::int16_t kind) {
  GRDREC r;
  r.item = item;
  r.kind = kind;
  r.entries.fill(matrix::kUnnamed);
  r.raw = {};
  // encode copies raw first, so raw must be zero here or stray bytes would reach the new record.
  const std::vector<std::uint8_t> bytes = r.encode();
  std::copy(bytes.begin(), bytes.end(), r.raw.begin());
  return r;
}

GridDirectory GridDirectory::decode(std::span<const std::uint8_t> bytes) {
  GridDirectory d;
  copyIn(bytes, d.raw);
  const field::In b(d.raw);
  for (int j = 0; j < matrix::kSlotsPerDirectory; ++j) {
    d.cells[j] = field::single(b, kDirectoryStart + 4 * static_cast<std::size_t>(j));
  }
  d.next = field::single(b, kDirectoryNext);
  return d;
}

std::vector<std::uint8_t> GridDirectory::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  for (int j = 0; j < matrix::kSlotsPerDirectory; ++j) {
    field::putSingle(b, kDirectoryStart + 4 * static_cast<std::size_t>(j), cells[j]);
  }
  field::putSingle(b, kDirectoryNext, next);
  return out;
}

MATREC MATREC::decode(std::span<const std::uint8_t> bytes) {
  MATREC r;
  copyIn(bytes, r.raw);
  const field::In b(r.raw);
  r.item = field::single(b, 0);
  r.slot = field::int16(b, 4);
  for (int c = 0; c < matrix::kCells; ++c) {
    const std::size_t o = cellOffset(c);
    MatrixCell& cell = r.cells[c];
    cell.onHand = field::single(b, o);
    cell.committed = field::single(b, o + 4);
    cell.onOrder = field::single(b, o + 8);
    cell.sold = field::single(b, o + 12);
    cell.comment = field::text(b, o + 16, matrix::kCommentWidth);
  }
  return r;
}

std::vector<std::uint8_t> MATREC::encode() const {
  std::vector<std::uint8_t> out(raw.begin(), raw.end());
  const field::Out b(out);
  field::putSingle(b, 0, item);
  field::putInt16(b, 4, slot);
  for (int c = 0; c < matrix::kCells; ++c) {
    const std::size_t o = cellOffset(c);
    const MatrixCell& cell = cells[c];
    field::putSingle(b, o, cell.onHand);
    field::putSingle(b, o + 4, cell.committed);
    field::putSingle(b, o + 8, cell.onOrder);
    field::putSingle(b, o + 12, cell.sold);
    field::putText(b, o + 16, matrix::kCommentWidth, cell.comment);
  }
  return out;
}

MATREC MATREC::blank(float item, std::int16_t slot) {
  MATREC r;
  r.item = item;
  r.slot = slot;
  const std::vector<std::uint8_t> bytes = r.encode();
  std::copy(bytes.begin(), bytes.end(), r.raw.begin());
  return r;
}

bool MATREC::holdsNothing() const {
  return std::all_of(cells.begin(), cells.end(), [](const MatrixCell& c) {
    // Only these two fields decide: committed, on-order and sold figures do not count. A negative
    // quantity counts as stock, since the test is against exactly 0.
    return c.onHand == 0 && field::isBlank(c.comment);
  });
}

}  // namespace korvu
