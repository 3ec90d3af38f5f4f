// DFTREC: the default accounts of the cash journals' account fields,
// "KORVUDFT.DTA", 4-byte records; record s (the field's slot) holds one
// account number as text, left-aligned. A slot never saved reads blank.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 text        account number
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kDefaultAccountFile = "KORVUDFT.DTA";

struct DFTREC {
  static constexpr std::size_t kLength = 4;
  std::string account;  // 0, 4

  static DFTREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

}  // namespace korvu
