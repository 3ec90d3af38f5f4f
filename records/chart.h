// COAREC: the chart of accounts "KORVUCOA.DTA", 20-byte records holding one
// text each, the account's name. Accounts are four-digit multiples of 10
// from 1000 to 8990, plus 9000 (the income transfer account); account a is
// record a / 10 - 99 (1000 record 1, 8990 record 800, 9000 record 801), and
// department heading d (0 to 9) is record 810 + d. Records 802 to 809 are
// not used. Records are written at their own numbers under lock 100, so
// the file grows to the highest record written and may have gaps.
//
// A name that is blank or begins with "*" is not assigned.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class RecordFile;

inline constexpr const char* kChartFile = "KORVUCOA.DTA";
inline constexpr const char* kNotAssigned = "*** NOT ASSIGNED ***";
inline constexpr long kIncomeTransferAccount = 9000;
inline constexpr long kProfitLossAccount = 3990;
inline constexpr long kDepartmentBase = 810;
inline constexpr int kDepartments = 10;

struct COAREC {
  static constexpr std::size_t kLength = 20;
  std::string name;  // 0, 20
  static COAREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
  bool isAssigned() const;
};

// A name that counts as assigned: not blank, not beginning with "*".
bool isAssignedName(std::string_view name);

// True for 1000 to 8990 in steps of 10, and 9000.
bool isAccountNumber(long account);
// The record of an account; nothing for a number that is not an account.
std::optional<long> chartRecordOf(long account);
// The record of an account held as text, as the programs compute it: the
// value of its first three characters minus 99. Nothing when those are
// not three digits giving a record of 1 to 801.
std::optional<long> chartRecordOfText(std::string_view account);
// The account of record 1 to 801.
long accountOfRecord(long record);
// Department heading d (0 to 9): record 810 + d.
long departmentRecord(int department);

// The range heading of an account's record ("CURRENT ASSETS" ...,
// "DEPARTMENT HEADINGS"); "" for records outside every range.
std::string_view rangeHeading(long record);

// The ranges of the chart in order: the eleven account ranges (records 1
// to 800) and the department headings (810 to 819).
struct ChartRange {
  long first;  // first record
  long last;   // last record
  const char* heading;
};
std::span<const ChartRange> chartRanges();

// Checking accounts 1100 to 1190; the third digit n of 11n0 names its
// register file "KORVUCA<n>.DTA".
bool isCheckingAccount(long account);
std::string checkingRegisterFile(long account);

struct ControlAccount {
  long account;
  const char* name;  // 20 characters
};
// The system control accounts and their fixed names, in account order.
std::span<const ControlAccount> controlAccounts();

// Reads the name of an account's record (blank past the end).
COAREC readChartRecord(const RecordFile& chart, long record);
// Writes a name at its record under lock 100 of the message file (on a
// network).
void writeChartRecord(RecordFile& chart, RecordFile& messages, bool network, long record,
                      const COAREC& name);
// Writes every control account's fixed name at its record, under lock 100.
void writeControlAccounts(RecordFile& chart, RecordFile& messages, bool network);

}  // namespace korvu
