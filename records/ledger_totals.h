// What the two cash journals derive from their journal postings: the
// monthly totals of every ledger account (PLREC), the checking account
// recap (ROAREC), the checking registers (CAREC) and the cash register's
// day totals (REGDAY), with the routines both journals post through.
//
// PLREC: monthly totals, "KORVUPL" + the year's last digit + ".DTA"
// (files are reused every ten years), 96 bytes. Record r belongs to
// account a with r = a / 10 - 99, as in the chart of accounts.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//   8(m-1)    8 MBF double  total of month m (1 to 12)
//
// ROAREC: checking account recap "KORVUROA.DTA", 20 bytes; record n is
// checking account 1100 + 10 (n - 1).
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    8 MBF double  balance
//        8    2 text        two blanks
//       10   10 text        last check number
//
// CAREC: checking register line, "KORVUCA" + the account's third digit +
// ".DTA", 70 bytes. Record 1 is the opening record ("OPENING BALANCE",
// amount "0"), written first when a writer finds the file empty.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0   10 text        date mm-dd-yyyy
//       10   10 text        reference: "CK " + check number, blank on deposits
//       20   30 text        description
//       50   10 text        amount, negative for money leaving the account
//       60    8 text        record of the transaction's journal header, no blanks
//       68    1 text        source: "5" cash receipts, "4" cash disbursements
//       69    1 text        cleared flag, written blank
//
// REGDAY: the cash register's totals of one day, "KORVUC" + the year's
// last two digits + ".DTA", 220 bytes: 21 text fields of 10 characters
// and 2 of 5. Record d is day d of the year (February has 29 days when
// the two digits divide by 4). The journals write field 8 only.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//     0-60   10 text        fields 1 to 7, written by the register program
//       70   10 text        field 8: cash (account 1000) deposited that day
//   80-110   10 text        fields 9 to 12, written by the register program
//  120-170   10 text        fields 13 to 18: the day's income and costs
//  180-200   10 text        fields 19 to 21, written by the register program
//      210    5 text        field 22: first receipt number of the day
//      215    5 text        field 23: last receipt number of the day
//
// Every read-change-write and append of these records is made while the
// writer holds lock 100 of the message file (on a network); the record
// count of an append is taken under the lock. A record or file not written
// yet reads as zero totals and blank texts; writing a record creates it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class RecordFile;
struct GLAREC;

inline constexpr const char* kCheckingRecapFile = "KORVUROA.DTA";
inline constexpr const char* kOpeningBalanceText = "OPENING BALANCE";

// "KORVUPL6.DTA" for a year ending in 6.
std::string monthTotalsFile(int year);
// "KORVUC26.DTA" for 2026.
std::string cashRegisterFile(int year);
// Day `day` of month `month` as the record of the cash register file of a
// year ending in `yy`.
long cashRegisterDay(int yy, int month, int day);

struct PLREC {
  static constexpr std::size_t kLength = 96;
  std::array<double, 12> months{};  // 0 + 8 (m - 1), MBF double
  std::array<std::uint8_t, kLength> raw{};

  static PLREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

struct ROAREC {
  static constexpr std::size_t kLength = 20;
  double balance = 0;     // 0, MBF double; 8, two blanks
  std::string lastCheck;  // 10, 10
  std::array<std::uint8_t, kLength> raw{};

  static ROAREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

struct CAREC {
  static constexpr std::size_t kLength = 70;
  std::string date;         // 0, 10
  std::string reference;    // 10, 10
  std::string description;  // 20, 30
  std::string amount;       // 50, 10
  std::string journalLink;  // 60, 8
  std::string source;       // 68, 1
  std::string cleared;      // 69, 1
  // A line made here starts blank (every field is written).
  std::array<std::uint8_t, kLength> raw = [] {
    std::array<std::uint8_t, kLength> a;
    a.fill(' ');
    return a;
  }();

  static CAREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

struct REGDAY {
  static constexpr std::size_t kLength = 220;
  static constexpr int kFields = 23;
  static constexpr int kCashDeposits = 8;
  std::array<std::uint8_t, kLength> raw{};

  static REGDAY decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const { return {raw.begin(), raw.end()}; }
  // Field 1 to 23 as text.
  std::string field(int n) const;
  void setField(int n, std::string_view text);
};

// The recap record of checking account 1100 to 1190 (third digit + 1).
long checkingRecapRecord(long account);

// The year and month of a journal line's date (mm-dd-yyyy); RecordDamaged
// when the date is not one.
struct LineMonth {
  int year;
  int month;
};
LineMonth lineMonth(const GLAREC& line);

// Adds an account line of the journal into its month's total: the record
// of the line's account in `totals` (the file of the line's year,
// monthTotalsFile; the account's chart record, chartRecordOf) is read, the line's amount added to
// the month of its date, and the record written back. Call under lock 100. RecordDamaged for a line
// whose account, date or amount is not one.
void addLineToMonthTotal(RecordFile& totals, const GLAREC& line);

// Appends `line` to a checking register at the record count + 1 under
// lock 100 of `messages` (on a network), writing the opening record dated
// `today` first when the file is empty. Returns the record written.
long appendRegisterLine(RecordFile& reg, RecordFile& messages, bool network, const CAREC& line,
                        std::string_view today);

// Adds `change` (negative for money leaving) to the balance of checking
// account `account` in the recap and, when given, sets its last check
// number. Call under lock 100.
void updateCheckingBalance(RecordFile& recap, long account, double change,
                           const std::optional<std::string>& lastCheck = std::nullopt);

// Adds `amount` into field 8 (cash deposited) of day record `day` of a
// cash register file, rounded to cents. Call under lock 100.
// RecordDamaged when the field holds no number.
void addCashDeposit(RecordFile& days, long day, double amount);

}  // namespace korvu
