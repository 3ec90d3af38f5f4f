// CLKREC: a sales clerk of "KORVUCLK.DTA", 50 bytes; record n = clerk n
// (0 or less is a house sale). Written by programs outside this system;
// the name is the only field read here, the rest is kept as it came.
//
//   OFFSET SIZE TYPE DESCRIPTION
//        0   30 text clerk name (printed on invoice reports and duplicate invoices)
//       30    3 -    not read
//       33    3 -    not read
//       36    3 -    not read
//       39    4 -    not read
//       43    2 -    not read
//       45    5 -    not read
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kClerkFile = "KORVUCLK.DTA";

struct CLKREC {
  static constexpr std::size_t kLength = 50;

  std::string name;  // 0, 30

  std::array<std::uint8_t, kLength> raw{};

  static CLKREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

}  // namespace korvu
