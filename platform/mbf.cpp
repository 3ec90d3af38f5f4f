#include "platform/mbf.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/run_error.h"

namespace korvu::mbf {

namespace {

constexpr int kOverflow = 6;

// MBF's exponent is IEEE's biased exponent shifted: 1.f * 2^(E-127) for a
// float is 0.1f * 2^(E-126), so exp = E - 126 + 128 = E + 2; for a double
// exp = E - 1022 + 128 = E - 894 (kDoubleExponentShift).
constexpr int kFloatShift = 2;

[[noreturn]] void throwOverflow(double value, const char* kind) {
  char text[64];
  std::snprintf(text, sizeof text, "%g does not fit an MBF %s", value, kind);
  throw RunError(kOverflow, text);
}

}  // namespace

std::optional<Single> fromFloat(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  if (biased == 0xFF) return std::nullopt;  // NaN or infinity
  if (biased == 0) return Single{};         // zero or denormal
  const int exp = biased + kFloatShift;
  if (exp > 0xFF) return std::nullopt;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  return Single{static_cast<std::uint8_t>(fraction), static_cast<std::uint8_t>(fraction >> 8),
                static_cast<std::uint8_t>(((fraction >> 16) & 0x7F) | ((bits >> 24) & 0x80)),
                static_cast<std::uint8_t>(exp)};
}

std::optional<Double> fromDouble(double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0x7FF) return std::nullopt;  // NaN or infinity
  const int exp = biased - kDoubleExponentShift;
  if (exp > 0xFF) return std::nullopt;
  if (exp < 1) return Double{};  // below MBF's range, a denormal, or zero
  // IEEE's 52 fraction bits become the top of MBF's 55.
  const std::uint64_t stored = (bits & ((std::uint64_t{1} << 52) - 1)) << 3;
  Double out{};
  for (int i = 0; i < 7; ++i) out[i] = static_cast<std::uint8_t>(stored >> (8 * i));
  out[6] |= static_cast<std::uint8_t>((bits >> 56) & 0x80);
  out[7] = static_cast<std::uint8_t>(exp);
  return out;
}

Single singleOf(double value) {
  // Converting a double beyond float's range to float is undefined, so
  // such values are refused before the cast.
  if (!(std::fabs(value) <= FLT_MAX)) throwOverflow(value, "single");
  const auto single = fromFloat(static_cast<float>(value));
  if (!single) throwOverflow(value, "single");
  return *single;
}

Double doubleOf(double value) {
  const auto mbfDouble = fromDouble(value);
  if (!mbfDouble) throwOverflow(value, "double");
  return *mbfDouble;
}

}  // namespace korvu::mbf
