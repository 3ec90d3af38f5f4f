// IPHREC: one entry of an item's purchase history in "KORVUIPH.DTA", 40
// bytes, records from 1. The entries of an item form a doubly linked list
// reached from the item record (INVREC offset 291); any entry of the list
// may be the one the item points to. Entries are never deleted: one cut
// out of its list has both links -1, and sequential readers skip it. New
// entries are appended at the record count + 1.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  link up: the neighbour toward the top end; 0 at the top, -1 cut out
//        4    4 MBF single  link down: the neighbour toward the bottom end; 0 at the bottom, -1 cut
//        8    4 MBF single  quantity purchased
//       12    4 MBF single  quantity of this purchase still in stock
//       16    4 MBF single  unit cost
//       20    2 int16       purchase date as a date key (0: no date)
//       22    2 int16       purchase time, minutes since midnight
//       24    2 int16       date key of the last update by the costing routine
//       26    2 int16       time of that update, minutes since midnight
//       28    2 int16       0 (written as 0)
//       30    2 int16       0 (written as 0)
//       32    4 MBF single  item number owning the entry
//       36    4 MBF single  source: a vendor number (0 or more), or minus a purchase-order number
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace korvu {

inline constexpr const char* kPurchaseHistoryFile = "KORVUIPH.DTA";

struct IPHREC {
  static constexpr std::size_t kLength = 40;
  // The value of both links of an entry cut out of its list.
  static constexpr float kCut = -1;

  float linkUp = 0;              // 0
  float linkDown = 0;            // 4
  float purchased = 0;           // 8
  float inStock = 0;             // 12
  float unitCost = 0;            // 16
  std::int16_t date = 0;         // 20
  std::int16_t time = 0;         // 22
  std::int16_t updated = 0;      // 24
  std::int16_t updatedTime = 0;  // 26
  std::int16_t spare28 = 0;      // 28
  std::int16_t spare30 = 0;      // 30
  float item = 0;                // 32
  float source = 0;              // 36

  std::array<std::uint8_t, kLength> raw{};

  // A shorter buffer is read as if NUL-padded (a record past the end).
  static IPHREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  bool isCut() const { return linkUp == kCut; }
  // The source names a purchase order (stored as minus its number).
  bool fromPurchaseOrder() const { return source < 0; }
};

}  // namespace korvu
