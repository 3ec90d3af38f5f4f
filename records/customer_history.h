// CHSREC: a line of a customer's history file "CUSTOMER/C<n>.DTA" (n the
// account's decimal digits, no blank, no leading zeros) in the folder
// CUSTOMER of the data directory, 60 bytes. The lines are the customer's
// statement lines.
//
//   OFFSET SIZE TYPE DESCRIPTION
//        0   10 text date of the line, mm-dd-yyyy
//       10   20 text detail ("INVOICE # ", "PAYMENT-INV #", "BAL FWD   REF#", ...)
//       30   10 text charges, decimal text
//       40   10 text payments, decimal text
//       50   10 text running balance after this line, decimal text
//
// Record 1 is the header: "OPEN NEW ACCOUNT" from the file's first writer,
// later the balance forward of the last statement. Lines from record 2 on
// are appended under lock 100 (appendHistoryLine), each carrying the last
// record's balance + its charges - its payments, rounded to cents.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys_calls.h"

namespace korvu {

class RecordFile;

inline constexpr const char* kHistoryFolder = "CUSTOMER";

// Detail texts of the history lines (the number follows the prefix).
namespace history {
inline constexpr const char* kOpenNewAccount = "OPEN NEW ACCOUNT";
inline constexpr const char* kBalanceForward = "BALANCE FORWARD     ";
inline constexpr const char* kStartAt = "START AT #";
inline constexpr const char* kInvoice = "INVOICE # ";
inline constexpr const char* kPaymentOfInvoice = "PAYMENT-INV #";
inline constexpr const char* kReversedPayment = "REV PMT - INV";
inline constexpr const char* kOpeningBalance = "BAL FWD   REF#";
inline constexpr const char* kFinanceCharge = "FIN CHG   REF#";
inline constexpr const char* kVoidedInvoice = "INVOICE WAS VOIDED";
inline constexpr const char* kPayment = "PAY";
}  // namespace history

struct CHSREC {
  static constexpr std::size_t kLength = 60;

  std::string date;      // 0, 10
  std::string detail;    // 10, 20
  std::string charges;   // 30, 10
  std::string payments;  // 40, 10
  std::string balance;   // 50, 10

  std::array<std::uint8_t, kLength> raw{};

  static CHSREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // By value; RecordDamaged when a field is not a number (`record` and
  // `account` name the line in the message).
  double chargesValue(long account = 0, long record = 0) const;
  double paymentsValue(long account = 0, long record = 0) const;
  double balanceValue(long account = 0, long record = 0) const;
};

// The history file name of customer `account`, built from the number alone:
// "CUSTOMER/C12.DTA". RunError 64 (bad file name) for an account below 1.
std::string historyFileName(long account);

// Opens the history file of `account` in the data directory `dir` (created
// when missing) through `sys`. RunError 76 when the CUSTOMER folder is
// missing.
RecordFile openHistory(const std::filesystem::path& dir, long account,
                       SysCalls& sys = realSysCalls());

// A program that writes history files checks the folder at start-up, and
// shows kHistoryFolderMissing (it fits the message line) when it is not
// there. requireHistoryFolder throws RunError 76 with that text.
inline constexpr const char* kHistoryFolderMissing =
    "Folder CUSTOMER is missing: customer history cannot be kept";
bool hasHistoryFolder(const std::filesystem::path& dir);
void requireHistoryFolder(const std::filesystem::path& dir);

// The header a history file's first writer stores: `today` (mm-dd-yyyy),
// "OPEN NEW ACCOUNT", "0", "0", "0".
CHSREC newAccountHeader(std::string_view today);

// The header the billing program writes after a statement: `today`,
// "BALANCE FORWARD     ", "START AT #", the STR$ of `nextStart` (the first
// record of the next statement), and the balance of the last line read.
CHSREC balanceForwardHeader(std::string_view today, long nextStart, std::string_view balance);

// Appends `line` (date, detail, charges and payments set) to a history file
// under lock 100 of the message file (on a network): the new-account
// header first when the file is empty, then the line at the record count +
// 1 with its balance worked out from the last record. A damaged figure
// stops it with RecordDamaged before the line is written. Returns the
// line's record number; `line.balance` is set as written.
long appendHistoryLine(RecordFile& file, RecordFile& messages, bool network, std::string_view today,
                       CHSREC& line);

}  // namespace korvu
