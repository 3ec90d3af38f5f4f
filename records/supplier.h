// SUPREC: a vendor ("KORVUVEN.DTA") or consignor ("KORVUCON.DTA") account,
// 240 bytes; record n = account n. Accounts are never deleted; a new one is
// appended at count + 1 under lock record 100 (appendSupplier).
//
//   OFFSET SIZE TYPE DESCRIPTION
//        0   30 text name (business name; the key of the account name index)
//       30   30 text street address
//       60   30 text city, state and zip
//       90   30 text telephone
//      120   30 text comment line 1
//      150   30 text comment line 2
//      180   10 text date of first activity, mm-dd-yyyy
//      190   10 text date of last activity
//      200   10 text last invoice number
//      210   10 text last invoice amount
//      220   10 text total purchase volume
//      230   10 text total balance due
//
// Amounts are texts; read them with basic::val.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

class RecordFile;

inline constexpr const char* kVendorFile = "KORVUVEN.DTA";
inline constexpr const char* kConsignorFile = "KORVUCON.DTA";

struct SUPREC {
  static constexpr std::size_t kLength = 240;

  std::string name;           // 0, 30
  std::string street;         // 30, 30
  std::string cityStateZip;   // 60, 30
  std::string telephone;      // 90, 30
  std::string comment1;       // 120, 30
  std::string comment2;       // 150, 30
  std::string firstActivity;  // 180, 10
  std::string lastActivity;   // 190, 10
  std::string lastInvoice;    // 200, 10
  std::string lastAmount;     // 210, 10
  std::string volume;         // 220, 10
  std::string balanceDue;     // 230, 10

  std::array<std::uint8_t, kLength> raw{};

  static SUPREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

// Appends `account` to `file` at its record count + 1, the count taken and
// the record written under lock 100 of the message file (on a network), so
// two stations never get the same number. Returns the new account number.
long appendSupplier(RecordFile& file, RecordFile& messages, bool network, const SUPREC& account);

}  // namespace korvu
