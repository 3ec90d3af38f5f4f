// SDAREC: a sale rule of "KORVUSDA.DTA", 17 bytes, records from 1. Programs
// of the wider suite write the rules; the inventory reports only read them.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  item number; 99999 = every item whose class
//                           matches the class pattern
//        4    2 int16       first day of the sale, packed date
//        6    2 int16       last day of the sale, packed date
//        8    4 MBF single  item rule: the sale price, 0 = the item's minimum
//                           price; class rule: the percentage off, 0 =
//                           minimum prices
//       12    3 text        class pattern; "?" matches any character
//       15    2 -           not read
//
// Packed date: (year - 1980) x 512 + month x 32 + day as a 16-bit signed
// integer; from the year 2044 on the value is taken 65536 lower.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace korvu {

inline constexpr const char* kSaleRuleFile = "KORVUSDA.DTA";
inline constexpr long kClassRuleItem = 99999;

struct SDAREC {
  static constexpr std::size_t kLength = 17;
  float item = 0;
  std::int16_t firstDay = 0;
  std::int16_t lastDay = 0;
  float amount = 0;
  std::string classPattern;  // 3

  static SDAREC decode(std::span<const std::uint8_t> bytes);
};

// FNPACKDATE: mm-dd-yyyy as a packed date; 0 for years before 1980.
std::int16_t FNPACKDATE(std::string_view dateText);
// FNUNPACKDATE: the packed date as mm-dd-yyyy.
std::string FNUNPACKDATE(std::int16_t packed);

}  // namespace korvu
