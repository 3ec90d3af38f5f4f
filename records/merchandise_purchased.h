// MPAREC: a line of "KORVUMPA.DTA", the merchandise bought from vendors,
// 55-byte records from 1, written by the programs that receive goods.
//
//   OFFSET SIZE TYPE DESCRIPTION
//        0   10 text date, mm-dd-yyyy
//       10    5 text vendor number
//       15   30 text vendor name
//       45   10 text amount, decimal text
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kMerchandisePurchasedFile = "KORVUMPA.DTA";

struct MPAREC {
  static constexpr std::size_t kLength = 55;

  std::string date;        // 0, 10
  std::string vendor;      // 10, 5
  std::string vendorName;  // 15, 30
  std::string amount;      // 45, 10

  std::array<std::uint8_t, kLength> raw{};

  // A shorter buffer is read as if NUL-padded (a record past the end).
  static MPAREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // By value; RecordDamaged (`record` names the line) when it is not a
  // number.
  double amountValue(long record = 0) const;
};

}  // namespace korvu
