// TDFREC: the general settings of "KORVUTDF.DTA", 30-byte records filled
// outside this system and only read here. The record number says what a
// record holds:
//
//   RECORD    CONTENT
//   1-999     tax code n: characters 1-20 its name, 24-30 its rate in
//             percent as text; codes come in blocks of 14, the 14th of each
//             block a combined tax made of the 13 before it
//   1000 + n  payment basis n: the terms' text; "COD " or "C.O.D."
//             anywhere in it marks cash on delivery
//
// A record never written (or past the end) reads as blanks: no name, rate 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kGeneralSettingsFile = "KORVUTDF.DTA";
inline constexpr long kFirstTaxCode = 1;
inline constexpr long kLastTaxCode = 999;
inline constexpr long kTaxBlock = 14;
inline constexpr long kPaymentBasisBase = 1000;

struct TDFREC {
  static constexpr std::size_t kLength = 30;

  std::string text;  // 0, 30

  std::array<std::uint8_t, kLength> raw{};

  static TDFREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // A tax code's record: its name (characters 1-20) and its rate (VAL of
  // characters 24-30).
  std::string taxName() const { return text.substr(0, 20); }
  double taxRate() const;
  // A payment basis record: the text marks cash on delivery.
  bool isCashOnDelivery() const;
};

// Code c is a combined tax (the 14th of its block).
constexpr bool isCombinedTaxCode(long c) {
  return c > 0 && c % kTaxBlock == 0;
}

}  // namespace korvu
