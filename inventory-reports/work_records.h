// The per-station work files of the item reports. Both are deleted and
// made anew by every report and left on disk afterwards; the station slot's
// three digits in their names let several stations report at once.
//
// SALEWREC, "KORVUREC." + STATION, 8 bytes, record n = item n (analysis):
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  quantity sold in the date range
//        4    4 MBF single  amount sold in the date range
//
// ITEMWREC, "KORVUINV." + STATION, 70 bytes, record i = the i-th match:
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  item number
//        4    4 MBF single  quantity sold in the date range (analysis only)
//        8    4 MBF single  amount sold in the date range (analysis only)
//       12   50 text        composite sort key, left-aligned, blank-filled
//       62    8 MBF double  the item's cost as the selection computed it
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

std::string salesWorkFileName(std::string_view station);
std::string itemWorkFileName(std::string_view station);

struct SALEWREC {
  static constexpr std::size_t kLength = 8;
  float quantity = 0;
  float amount = 0;
  static SALEWREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

struct ITEMWREC {
  static constexpr std::size_t kLength = 70;
  static constexpr std::size_t kKeyWidth = 50;
  float item = 0;
  float quantitySold = 0;
  float amountSold = 0;
  std::string sortKey;  // cut or blank-filled to 50
  double cost = 0;
  static ITEMWREC decode(std::span<const std::uint8_t> bytes);
  // The same into `into`, whose key keeps its storage (the fetch of every
  // match reuses one).
  static void decode(std::span<const std::uint8_t> bytes, ITEMWREC& into);
  std::vector<std::uint8_t> encode() const;
  // The record's bytes added to the end of `out` (the work file gathered
  // in memory).
  void appendTo(std::string& out) const;
};

}  // namespace korvu
