// ARPREC: a payment of the receivables payment register "KORVUARP.DTA",
// 38 bytes, written by the receivables programs outside this system; the
// accounting reports read only the payment type and its reference.
//
//   OFFSET SIZE DESCRIPTION
//        0   25 three fields (5, 10 and 10 characters), not read
//       25    2 payment type, a number 1 to 9 (the names below)
//       27   11 the payment's reference text
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kPaymentRegisterFile = "KORVUARP.DTA";

struct ARPREC {
  static constexpr std::size_t kLength = 38;

  std::string type;       // 25, 2
  std::string reference;  // 27, 11

  std::array<std::uint8_t, kLength> raw{};

  static ARPREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // VAL of the payment type.
  int typeNumber() const;
};

// The name of payment type t, six characters for 1 to 9 ("CASH  " ...
// "CREDIT"); "" for 0 (and below); "PMT" and t as three digits for 10 and
// more.
std::string paymentTypeName(int t);

}  // namespace korvu
