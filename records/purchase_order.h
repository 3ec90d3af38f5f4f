// POFREC: a purchase order of "KORVUPOF.DTA", 550 bytes; record number =
// purchase-order number. Programs outside this system write it; the item
// editor reads only field 23, the order's payee: a payee letter and the
// vendor number. All fields are text.
//
//   OFFSET SIZE TYPE DESCRIPTION
//        0   30 text fields 1-8, 30 characters each (offsets 0, 30, ..., 210)
//      240   35 text fields 9-14, 35 characters each (offsets 240, 275, ..., 415)
//      450   10 text fields 15-21, 10 characters each (offsets 450, 460, ..., 510)
//      520    5 text field 22
//      525    5 text field 23: character 1 the payee letter, 2-5 the vendor number
//      530   10 text field 24
//      540   10 text field 25
//
// Fields other than 23 are kept as they came; their meaning is the other
// programs' business.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kPurchaseOrderFile = "KORVUPOF.DTA";

struct POFREC {
  static constexpr std::size_t kLength = 550;
  static constexpr std::size_t kFields = 25;
  // Field k (1-based) sits at kOffsets[k - 1] with width kWidths[k - 1].
  static const std::array<std::size_t, kFields> kOffsets;
  static const std::array<std::size_t, kFields> kWidths;
  static constexpr std::size_t kPayeeField = 23;

  std::array<std::string, kFields> fields{};  // fields 1-25, in order

  std::array<std::uint8_t, kLength> raw{};

  static POFREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // Field 23 as it stands and the vendor number in its characters 2-5.
  const std::string& payee() const { return fields[kPayeeField - 1]; }
  long vendorNumber() const;
};

}  // namespace korvu
