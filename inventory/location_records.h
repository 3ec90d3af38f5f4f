// The stock locations and their quantity files. Only the location box
// writes them; the point of sale reads them.
//
// LOCREC: "KORVULOC.DTA", 23 bytes, record = location number (1 upward):
//
//   OFFSET SIZE TYPE  DESCRIPTION
//        0   15 text  location name
//       15    8 text  the location's quantity file without ".DTA"
//
// LOCQREC: a location's quantity file (VUBLO001.DTA and so on), 4 bytes,
// record = item number:
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  the item's quantity at the location; a record
//                           never written reads as 0
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kLocationFile = "KORVULOC.DTA";
// An empty location list is filled with this many locations.
inline constexpr int kDefaultLocations = 20;

struct LOCREC {
  static constexpr std::size_t kLength = 23;
  static constexpr std::size_t kNameWidth = 15;
  static constexpr std::size_t kFileWidth = 8;

  std::string name;  // 0, 15
  std::string file;  // 15, 8

  std::array<std::uint8_t, kLength> raw{};

  static LOCREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // Location i of a fresh list: "LOCATION i" with the file VUBLO followed
  // by the last three digits of 1000 + i.
  static LOCREC standard(int i);

  // The quantity file's data name (the file field without trailing blanks,
  // plus ".DTA"), or nothing when the field is not a plain file name in
  // the data directory: blank, a path (absolute, "..", a separator) or a
  // device ("LPT1:").
  std::optional<std::string> quantityFile() const;
};

struct LOCQREC {
  static constexpr std::size_t kLength = 4;

  float quantity = 0;

  static LOCQREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

}  // namespace korvu
