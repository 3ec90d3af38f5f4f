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
#include <cstdint>
#include <optional>
#include <span>

namespace korvu::mbf {

using Single = std::array<std::uint8_t, 4>;
using Double = std::array<std::uint8_t, 8>;

// MBF -> IEEE; always representable. Singles are exact except for the two
// smallest exponents (below IEEE's normal range; those round to the nearest
// float). Doubles round MBF's 56-bit mantissa to IEEE's 53 bits, halves to
// even; the largest MBF doubles round up to 2^127.
float toFloat(std::span<const std::uint8_t, 4> bytes);
double toDouble(std::span<const std::uint8_t, 8> bytes);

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

}  // namespace korvu::mbf
