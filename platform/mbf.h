// Microsoft Binary Format reals as the data files hold them.
//
// Single: 4 bytes, little-endian: bytes 0-2 the mantissa (bit 23 of it,
// the top bit of byte 2, is the sign), byte 3 the exponent (bias 128+1,
// 0 means zero). Double: 8 bytes, bytes 0-6 the mantissa with the sign in
// the top bit of byte 6, byte 7 the exponent. The conversions are exact
// where the value fits and report values that cannot be represented.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace korvu::mbf {

using Single = std::array<std::uint8_t, 4>;
using Double = std::array<std::uint8_t, 8>;

// MBF -> IEEE; always representable (an exponent byte of 0 is zero, and
// any sign/mantissa under it is ignored).
float toFloat(std::span<const std::uint8_t, 4> bytes);
double toDouble(std::span<const std::uint8_t, 8> bytes);

// IEEE -> MBF. Nothing for NaN, infinities and values too large for MBF;
// values too small become zero (as the run-time underflowed to zero).
// Doubles: the mantissa is rounded to MBF's 55 bits (IEEE has 52 + 1, so
// every finite IEEE value in range is exact).
std::optional<Single> fromFloat(float value);
std::optional<Double> fromDouble(double value);

// Convenience for record code: converts or throws RunError 6 (overflow)
// for a value that cannot be stored.
Single singleOf(double value);
Double doubleOf(double value);

}  // namespace korvu::mbf
