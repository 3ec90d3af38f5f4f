// Microsoft Binary Format reals as the data files hold them.
//
// Both sizes are little-endian with the exponent in the last byte:
//
//   single  bytes 0-2  mantissa, 23 bits; the top bit of byte 2 is the sign
//           byte 3     exponent
//   double  bytes 0-6  mantissa, 55 bits; the top bit of byte 6 is the sign
//           byte 7     exponent
//
// value = (-1)^sign * 0.1mmm...m (binary, the leading 1 hidden) * 2^(exp-128);
// an exponent byte of 0 is zero whatever the other bytes hold. So 1.0 is
// 00 00 00 81 and 0.5 is 00 00 00 80. MBF has no infinities, NaNs or
// denormals; its range is 2^-128 to just under 2^127 for both sizes.
//
// The conversions are exact where the value fits, and report values that
// cannot be represented rather than changing them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

namespace korvu::mbf {

using Single = std::array<std::uint8_t, 4>;
using Double = std::array<std::uint8_t, 8>;

// MBF -> IEEE; always representable. Singles are exact except for the two
// smallest exponents (below IEEE's normal range; those round to the nearest
// float). Doubles round MBF's 56-bit mantissa to IEEE's 53 bits, halves to
// even; the largest MBF doubles round up to 2^127.
// (Inline: a report decodes every number of every record.)
[[gnu::always_inline]] inline float toFloat(std::span<const std::uint8_t, 4> bytes);
[[gnu::always_inline]] inline double toDouble(std::span<const std::uint8_t, 8> bytes);

// IEEE -> MBF, exact (IEEE's 24 or 53 bits fit in MBF's 24 or 56). Nothing
// for NaN, infinities and values of 2^127 or more; values below MBF's range
// and IEEE denormals become zero (as the run-time underflowed to zero), and
// so does -0.0.
std::optional<Single> fromFloat(float value);
std::optional<Double> fromDouble(double value);

// Convenience for record code: converts or throws RunError 6 (overflow)
// for a value that cannot be stored. singleOf rounds the double to the
// nearest float first.
Single singleOf(double value);
Double doubleOf(double value);

// MBF's exponent is IEEE double's biased exponent shifted: 0.1f * 2^(exp-128)
// is 1.f * 2^(exp-129), biased by 1023: exp + 894.
inline constexpr int kDoubleExponentShift = 894;

[[gnu::always_inline]] inline float toFloat(std::span<const std::uint8_t, 4> bytes) {
  const int exp = bytes[3];
  if (exp == 0) return 0.0f;
  // The 24-bit mantissa times 2^(exp-152), built as a double (exact),
  // then cast to float: exact too, except below float's normal range
  // where it rounds once.
  const std::uint64_t fraction =
      (std::uint64_t{bytes[2] & 0x7Fu} << 16) | (std::uint64_t{bytes[1]} << 8) | bytes[0];
  const double magnitude = std::bit_cast<double>(
      (static_cast<std::uint64_t>(exp + kDoubleExponentShift) << 52) | (fraction << 29));
  const float value = static_cast<float>(magnitude);
  return (bytes[2] & 0x80) ? -value : value;
}

[[gnu::always_inline]] inline double toDouble(std::span<const std::uint8_t, 8> bytes) {
  const int exp = bytes[7];
  if (exp == 0) return 0.0;
  std::uint64_t word = 0;  // the eight bytes, little-endian
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, bytes.data(), 8);
  } else {
    for (int i = 7; i >= 0; --i) word = (word << 8) | bytes[i];
  }
  const std::uint64_t stored = word & ((std::uint64_t{1} << 55) - 1);  // the 55 mantissa bits
  // Keep the top 52 bits, rounding the 3 dropped bits half to even.
  std::uint64_t fraction = stored >> 3;
  const unsigned dropped = stored & 7u;
  if (dropped > 4 || (dropped == 4 && (fraction & 1))) ++fraction;
  std::uint64_t biased = static_cast<std::uint64_t>(exp + kDoubleExponentShift);
  if (fraction == (std::uint64_t{1} << 52)) {  // rounded up to the next power of 2
    fraction = 0;
    ++biased;
  }
  const std::uint64_t sign = std::uint64_t{bytes[6] & 0x80u} << 56;
  return std::bit_cast<double>(sign | (biased << 52) | fraction);
}

}  // namespace korvu::mbf
