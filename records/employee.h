// EMPREC: an employee of "KORVUEMP.DTA", 572 bytes, all text; record n =
// employee n. Written by the employee programs outside this system; the
// commission and accounting reports read the fields below and keep the
// rest as it came.
//
//   OFFSET SIZE DESCRIPTION
//        0   30 employee name
//      165    2 sales-person number (above 0 marks a sales person; the
//               number receipts carry and the record of the person's day
//               index in the log-on file)
//      203    2 class 1 commission percentage (whole percent)
//      205    2 class 2 commission percentage
//   every other byte: not read
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kEmployeeFile = "KORVUEMP.DTA";

struct EMPREC {
  static constexpr std::size_t kLength = 572;

  std::string name;           // 0, 30
  std::string salesPerson;    // 165, 2
  std::string class1Percent;  // 203, 2
  std::string class2Percent;  // 205, 2

  std::array<std::uint8_t, kLength> raw{};

  static EMPREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // The numeric values (VAL) of the number fields.
  int salesPersonNumber() const;
  double class1() const;
  double class2() const;
};

}  // namespace korvu
