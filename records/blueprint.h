// The blueprint price tables: one 256-byte page per item in
// "KORVUBLU.DTA", found through two 4-byte maps.
//
// BLBREC, "KORVUBLB.DTA": record i = item i.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  the item's page in "KORVUBLU.DTA"; 0 = no page
//
// BLTREC, "KORVUBLT.DTA": record p = page p; the file grows in steps of 100
// records (zero records written ahead).
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  the item that owns page p; 0 = none
//
// BLUREC, "KORVUBLU.DTA": record = page number.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0   30 text        title: the item description, written at every save
//       30   14 text        blank
//       44    4 MBF single  item number
//       48    2 int16       sale type
//       50    4 -           zero, not used
//       54    8 MBF double  setup amount (money)
//       62    4 MBF single  minimum width
//       66    4 MBF single  screen amount ("SCREEN X"), money
//       70  112 MBF double  price factors of sizes 1 to 14, 8 bytes each: 8.5, 11,
//                           12, 14, 17, 18, 24, 30, 36, 42, 54, custom 1, 2, 3
//      182    4 MBF single  custom size 1 (0 = not defined)
//      186    4 MBF single  custom size 2
//      190    4 MBF single  custom size 3
//      194   62 -           zero, not used
//
// A new page is all zero bytes but for the title (30 blanks), the blank
// field and the item number. No program of this system applies the
// figures to a price: the editor only keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kBlueprintPageFile = "KORVUBLU.DTA";
inline constexpr const char* kBlueprintItemMapFile = "KORVUBLB.DTA";
inline constexpr const char* kBlueprintPageMapFile = "KORVUBLT.DTA";

// A record of either map: one MBF single (a page number or an item number).
struct BlueprintMapRecord {
  static constexpr std::size_t kLength = 4;

  float value = 0;  // 0, 4

  static BlueprintMapRecord decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};
using BLBREC = BlueprintMapRecord;  // item -> page
using BLTREC = BlueprintMapRecord;  // page -> item

struct BLUREC {
  static constexpr std::size_t kLength = 256;
  static constexpr int kSizes = 14;
  static constexpr int kCustomSizes = 3;

  std::string title;                         // 0, 30
  std::string blank;                         // 30, 14
  float itemNumber = 0;                      // 44, 4
  std::int16_t saleType = 0;                 // 48, 2
  double setupAmount = 0;                    // 54, 8
  float minimumWidth = 0;                    // 62, 4
  float screenAmount = 0;                    // 66, 4
  std::array<double, kSizes> factors{};      // 70 + 8 (k - 1), 8 each
  std::array<float, kCustomSizes> custom{};  // 182, 186, 190

  // The bytes as read; fields no member owns are written back unchanged.
  std::array<std::uint8_t, kLength> raw{};

  // A page as a new table starts: zero bytes, blank title and blank field,
  // the item number.
  static BLUREC newPage(float item);
  static BLUREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

}  // namespace korvu
