// TBLREC: a component table of "KORVUTBL.DTA", 850 bytes, record number =
// table number. Programs of the wider suite write the tables; the
// inventory reports only read them.
//
//   OFFSET            SIZE TYPE        DESCRIPTION
//   8 x (k - 1)          4 MBF single  item number of component k (1..100); 0 or less = empty
//   8 x (k - 1) + 4      4 MBF single  quantity of component k; 0 is taken as 1
//   800                 25 text        table title
//   825                 25 -           not read here
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace korvu {

inline constexpr const char* kComponentTableFile = "KORVUTBL.DTA";

struct TBLREC {
  static constexpr std::size_t kLength = 850;
  static constexpr int kComponents = 100;
  struct Component {
    float item = 0;
    float quantity = 0;
  };
  std::array<Component, kComponents> components{};  // component k at k - 1
  std::string title;                                // 800, 25

  static TBLREC decode(std::span<const std::uint8_t> bytes);
};

}  // namespace korvu
