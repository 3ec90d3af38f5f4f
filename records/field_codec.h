// Reading and writing the fields of a fixed-length record in place.
//
// A record is kept as the bytes it was read with; each field is read from
// and written to its offset in those bytes. Three rules hold for every
// field kind:
//
//   1. Every access checks offset + width against the record's length and
//      throws std::out_of_range past it (a layout fault, never data).
//   2. Reading never fails: a NUL byte in a text reads as a blank, so an
//      unwritten text is blanks and an unwritten number is zero.
//   3. Writing a value the bytes already hold keeps the bytes as they are.
//      An MBF double carries two more mantissa bits than an IEEE double, and
//      an unwritten text holds NULs; a field that was read and not changed
//      therefore goes back to the file byte for byte.
//
// Texts are CP437 bytes in a std::string, written left-justified and
// blank-padded (BASIC's LSET): a longer value is cut to the width.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include "platform/fixed_text.h"
#include "platform/mbf.h"

namespace korvu::field {

using In = std::span<const std::uint8_t>;
using Out = std::span<std::uint8_t>;

// Text of `width` bytes at `offset`, NULs read as blanks.
std::string text(In rec, std::size_t offset, std::size_t width);
// The same into `into`, reusing its storage (a scan decoding every record;
// inline, so that a decoder's fixed offsets and widths compile to plain
// copies).
[[gnu::always_inline]] inline void readText(In rec, std::size_t offset, std::size_t width,
                                            std::string& into);
void putText(Out rec, std::size_t offset, std::size_t width, std::string_view value);

// 16-bit little-endian integer.
[[gnu::always_inline]] inline std::int16_t int16(In rec, std::size_t offset);
void putInt16(Out rec, std::size_t offset, std::int16_t value);

// MBF single (4 bytes) and double (8 bytes). Writing a value MBF cannot
// hold throws RunError 6 (overflow) and leaves the bytes unchanged.
[[gnu::always_inline]] inline float single(In rec, std::size_t offset);
void putSingle(Out rec, std::size_t offset, float value);
[[gnu::always_inline]] inline double dbl(In rec, std::size_t offset);
void putDouble(Out rec, std::size_t offset, double value);

// True when every byte of the text is a blank or NUL.
bool isBlank(std::string_view text);

// Throws std::out_of_range for a field outside a record of `size` bytes.
[[noreturn]] void outsideRecord(std::size_t size, std::size_t offset, std::size_t width);

inline void check(std::size_t size, std::size_t offset, std::size_t width) {
  if (offset > size || width > size - offset) [[unlikely]] {
    outsideRecord(size, offset, width);
  }
}

// Eight text bytes with every NUL made a blank: a byte's top bit in
// `zero` is set exactly when the byte is 0.
inline std::uint64_t blankNuls(std::uint64_t w) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t zero = ~(((w & kLow7) + kLow7) | w | kLow7);
  return w | ((zero >> 7) * 0x20);
}

[[gnu::always_inline]] inline std::int16_t int16(In rec, std::size_t offset) {
  check(rec.size(), offset, 2);
  return static_cast<std::int16_t>(rec[offset] | (rec[offset + 1] << 8));
}

[[gnu::always_inline]] inline float single(In rec, std::size_t offset) {
  check(rec.size(), offset, 4);
  return mbf::toFloat(rec.subspan(offset).first<4>());
}

[[gnu::always_inline]] inline double dbl(In rec, std::size_t offset) {
  check(rec.size(), offset, 8);
  return mbf::toDouble(rec.subspan(offset).first<8>());
}

// Eight bytes of a text at `at`, NULs made blanks.
[[gnu::always_inline]] inline void blankNulsAt(const std::uint8_t* from, char* to, std::size_t at) {
  std::uint64_t w;
  std::memcpy(&w, from + at, 8);
  w = blankNuls(w);
  std::memcpy(to + at, &w, 8);
}

// The same for four bytes.
[[gnu::always_inline]] inline void blankNulsAt4(const std::uint8_t* from, char* to,
                                                std::size_t at) {
  constexpr std::uint32_t kLow7 = 0x7F7F7F7FU;
  std::uint32_t w;
  std::memcpy(&w, from + at, 4);
  const std::uint32_t zero = ~(((w & kLow7) + kLow7) | w | kLow7);
  w |= (zero >> 7) * 0x20;
  std::memcpy(to + at, &w, 4);
}

// Forced inline: with a decoder's constant offset and width and a record
// of known length, the check folds away and the copy is a few moves.
[[gnu::always_inline]] inline void readText(In rec, std::size_t offset, std::size_t width,
                                            std::string& into) {
  check(rec.size(), offset, width);
  const std::uint8_t* from = rec.data() + offset;
  if (into.size() != width) into.resize(width);  // keeps the storage of the text decoded before
  char* to = into.data();
  if (width < 4) {
    for (std::size_t i = 0; i < width; ++i) to[i] = from[i] == 0 ? ' ' : static_cast<char>(from[i]);
    return;
  }
  if (width < 8) {  // two four-byte words, the second overlapping the first
    blankNulsAt4(from, to, 0);
    blankNulsAt4(from, to, width - 4);
    return;
  }
  // Eight bytes at a time; the last eight overlap the ones before.
  for (std::size_t i = 0; i + 8 <= width; i += 8) blankNulsAt(from, to, i);
  if (width % 8 != 0) blankNulsAt(from, to, width - 8);
}

// Copies a record's bytes into `raw` (zeros past `rec`) and, in the same
// pass, into `texts` with every NUL made a blank (blanks past `rec`), for a
// decoder that reads every text of the record: sixteen bytes at a time
// over the whole record instead of a pass per field.
template <std::size_t N>
[[gnu::always_inline]] inline void copyAndBlankNuls(In rec, std::array<std::uint8_t, N>& raw,
                                                    std::array<char, N>& texts) {
  using Lanes = std::uint8_t __attribute__((vector_size(16)));
  const std::size_t n = rec.size() < N ? rec.size() : N;
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    Lanes v;
    std::memcpy(&v, rec.data() + i, 16);
    std::memcpy(raw.data() + i, &v, 16);
    v |= reinterpret_cast<Lanes>(v == 0) & 0x20;
    std::memcpy(texts.data() + i, &v, 16);
  }
  for (; i < n; ++i) {
    raw[i] = rec[i];
    texts[i] = rec[i] == 0 ? ' ' : static_cast<char>(rec[i]);
  }
  for (; i < N; ++i) {
    raw[i] = 0;
    texts[i] = ' ';
  }
}

// Text of `width` bytes at `offset` of texts made by copyAndBlankNuls,
// into `into` (its storage reused): a plain copy.
template <std::size_t N>
[[gnu::always_inline]] inline void copyText(const std::array<char, N>& blanked, std::size_t offset,
                                            std::size_t width, std::string& into) {
  check(N, offset, width);
  if (into.size() != width) into.resize(width);
  std::memcpy(into.data(), blanked.data() + offset, width);
}

}  // namespace korvu::field
