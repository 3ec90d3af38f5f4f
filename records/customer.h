// CUSREC: a customer account of "KORVUCUS.DTA", 410 bytes; record n is
// account n. Record 1 is the cash-sale customer: it always exists, is never
// edited, and sales without an account are booked to it. A new account is
// appended at the record count + 1 under lock 100 (appendCustomer); records
// are never removed.
//
//   OFFSET SIZE TYPE DESCRIPTION
//        0   30 text name (the key of the account in the name index)
//       30   30 text street address
//       60   30 text city, state and postal code
//       90   30 text telephone, as typed through the form's mask
//      120   30 text comments 1
//      150   30 text comments 2
//      180   10 text first activity, mm-dd-yyyy
//      190   10 text last activity (last sale or opening balance), blank when new
//      200   10 text last invoice number, decimal text
//      210   10 text last invoice amount, decimal text
//      220   10 text total volume: the sum of all invoice amounts
//      230   10 text total balance: what the customer owes
//      240   10 text credit limit, 0 to 999999.99
//      250   20 text query field 1 (titles in "KORVUQFD.DTA")
//      270  7x20 text query fields 2 to 8
//
// The volume discount and finance-charge settings of account n are record
// n of "KORVUVDF.DTA" and "KORVUCFC.DTA" (customer_settings.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

class RecordFile;

inline constexpr const char* kCustomerFile = "KORVUCUS.DTA";
// The account of sales without an account.
inline constexpr long kCashSaleAccount = 1;
inline constexpr int kQueryFields = 8;

struct CUSREC {
  static constexpr std::size_t kLength = 410;

  std::string name;                               // 0, 30
  std::string street;                             // 30, 30
  std::string city;                               // 60, 30
  std::string telephone;                          // 90, 30
  std::string comments1;                          // 120, 30
  std::string comments2;                          // 150, 30
  std::string firstActivity;                      // 180, 10
  std::string lastActivity;                       // 190, 10
  std::string lastInvoice;                        // 200, 10
  std::string lastInvoiceAmount;                  // 210, 10
  std::string totalVolume;                        // 220, 10
  std::string totalBalance;                       // 230, 10
  std::string creditLimit;                        // 240, 10
  std::array<std::string, kQueryFields> query{};  // 250 + 20 (k - 1), 20 each

  std::array<std::uint8_t, kLength> raw{};

  // A shorter buffer is read as if NUL-padded (a record past the end).
  static CUSREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // The amounts by value; RecordDamaged when a field is not a number.
  double totalBalanceValue() const;
  double totalVolumeValue() const;
  double creditLimitValue() const;
  double lastInvoiceAmountValue() const;
  // The customer owes nothing: a total balance below 0.001 either way.
  bool owesNothing() const;

  // Query field `k` (1 to 8) starts with "CLOSED" or "Closed": the billing
  // program's mark of a closed account (k from the flag file's length).
  bool closedBy(int k) const;
  // Query field 8, upper-cased, starts with "(ALTERNATE)": statements of
  // the account go out on the alternate letterhead.
  bool alternateLetterhead() const;
};

// The cash-sale customer as a fresh installation holds it in record 1.
CUSREC cashSaleCustomer();

// Appends `account` at the record count + 1 of `file`, the count taken and
// the record written under lock 100 of the message file (on a network).
// Returns the new account number.
long appendCustomer(RecordFile& file, RecordFile& messages, bool network, const CUSREC& account);

}  // namespace korvu
