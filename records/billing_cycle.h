// ABCREC: the billing-cycle settings, record 1 of "KORVUABC.DTA", 190
// bytes, all text.
//
//   OFFSET SIZE FIELD
//        0    1 statement / notices mode: "1" automatic, "2" manual
//        1    1 type of automatic statement: "1" balance forward, "2" detail
//        2    2 automatic statement day: "01" to "28", "L " last, "--" none
//        4    2 automatic day of the first notice
//        6    2 automatic day of the second notice
//        8    2 automatic day of the third notice
//       10   40 statement message
//       50   40 first notice message
//       90   40 second notice message
//      130   40 third notice message
//      170   10 last statement date, mm-dd-yyyy
//      180   10 last notices date, mm-dd-yyyy
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kBillingCycleFile = "KORVUABC.DTA";

// The messages a blank message takes when it is saved.
inline constexpr std::array<const char*, 4> kDefaultBillingMessages{
    "Your Business is Appreciated", "Payment Past Due - Please remit",
    "Payment Past Due - 2nd Notice", "Payment Past Due - Final Notice"};

struct ABCREC {
  static constexpr std::size_t kLength = 190;
  std::string mode;                       // 0, 1
  std::string statementType;              // 1, 1
  std::array<std::string, 4> days{};      // 2, 4, 6, 8; 2 each (statement, notices 1-3)
  std::array<std::string, 4> messages{};  // 10, 50, 90, 130; 40 each
  std::string lastStatement;              // 170, 10
  std::string lastNotices;                // 180, 10

  static ABCREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
  // A message saved blank takes its default.
  void defaultBlankMessages();
};

// Record 1 of a fresh installation: manual mode, detail statements, no
// automatic days, the default messages, no dates.
ABCREC freshBillingCycle();

}  // namespace korvu
