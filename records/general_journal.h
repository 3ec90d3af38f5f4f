// JNLREC: a line of the general journal "KORVUJNL.DTA", 60 bytes, all
// text; records from 1 (record 1 is not a journal line: the readers list
// from record 2). Written by the general journal program outside this
// system; the accounting reports read it.
//
//   OFFSET SIZE DESCRIPTION
//        0   10 entry date mm-dd-yyyy
//       10    4 ledger account
//       14   30 explanation
//       44   10 amount, decimal text: 0 or more a debit, below 0 a credit
//       54    6 journal entry number
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kGeneralJournalFile = "KORVUJNL.DTA";

struct JNLREC {
  static constexpr std::size_t kLength = 60;

  std::string date;         // 0, 10
  std::string account;      // 10, 4
  std::string explanation;  // 14, 30
  std::string amount;       // 44, 10
  std::string entry;        // 54, 6

  std::array<std::uint8_t, kLength> raw{};

  static JNLREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // VAL of the amount and of the account.
  double amountValue() const;
  double accountValue() const;
};

}  // namespace korvu
