/*
 * Turns account numbers into record numbers of the chart file by arithmetic and reads and writes
 * the names held there. Two fixed tables supply the control account names and the headings of
 * record ranges. Callers convert an account first, with chartRecordOf or chartRecordOfText, since
 * the heading, read and write functions take the record number. Writes go through a lock on the
 * message file, while reads take none.
 */
#include "records/chart.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "frame/message_file.h"
#include "platform/record_file.h"
#include "records/field_codec.h"

namespace korvu {

namespace {

// Account 9000 gives 9000 / 10 - 99 = 801, the highest record an account can have.
constexpr long kLastAccountRecord = 801;

// Each account here must pass isAccountNumber, because writeControlAccounts dereferences its
// record unchecked. Names are padded to fill all 20 bytes.
constexpr std::array<ControlAccount, 34> kControl{{
    {1000, "CASH ON HAND        "}, {1200, "INVENTORY FOR RESALE"}, {1400, "ACCOUNTS RECEIVABLE "},
    {2100, "GEN ACCOUNTS PAYABLE"}, {2110, "MERCHANDISE  PAYABLE"}, {2120, "CONSIGNMENTS PAYABLE"},
    {2130, "COMMISSIONS  PAYABLE"}, {2500, "SALES TAX    PAYABLE"}, {2510, "FICA    W/H  PAYABLE"},
    {2520, "STATE   W/H  PAYABLE"}, {2530, "FEDERAL W/H  PAYABLE"}, {3000, "CAPITAL STOCK       "},
    {3990, "PROFIT / (LOSS)     "}, {4000, "SALES / REGULAR     "}, {4010, "SALES / DISCOUNT    "},
    {4020, "SALES / CONSIGNED   "}, {4030, "SALES / OTHER       "}, {4040, "SALES / SERVICE     "},
    {4050, "SALES / SHIPPING    "}, {5000, "COST OF SALES / REG "}, {5010, "COST OF SALES / DIS "},
    {5020, "COST OF SALES / CON "}, {5030, "COST OF SALES / OTH "}, {5040, "COST OF SALES / SER "},
    {5050, "COST OF SALES / SHP "}, {6000, "SALARY EARNINGS     "}, {6010, "HOURLY EARNINGS     "},
    {6020, "COMMISSION EARNINGS "}, {6030, "CONTRACT LABOR      "}, {6100, "CASH (OVER) / SHORT "},
    {6200, "PAYROLL TAXES       "}, {8000, "PREPAYMENT DISCOUNTS"}, {8010, "FINANCE CHARGES     "},
    {9000, "INCOME TRANSFER     "},
}};

// Both ends are inclusive and no two ranges overlap. Records 801 to 809 fall in the gap before the
// last entry, so the income transfer account has no heading.
constexpr std::array<ChartRange, 12> kRanges{{
    {1, 50, "CURRENT ASSETS"},
    {51, 80, "FIXED ASSETS"},
    {81, 100, "OTHER ASSETS"},
    {101, 160, "CURRENT LIABILITIES"},
    {161, 200, "LONG-TERM LIABILITIES"},
    {201, 300, "CAPITAL"},
    {301, 400, "INCOME"},
    {401, 500, "COST OF SALES"},
    {501, 700, "EXPENSES"},
    {701, 750, "OTHER INCOME"},
    {751, 800, "OTHER EXPENSES"},
    {810, 819, "DEPARTMENT HEADINGS"},
}};

}  // namespace

COAREC COAREC::decode(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, kLength> b{};
  // A short or empty input leaves zeros in the rest of b, and a longer one is cut at 20 bytes.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), b.begin());
  return COAREC{field::text(b, 0, kLength)};
}

std::vector<std::uint8_t> COAREC::encode() const {
  std::vector<std::uint8_t> out(kLength, 0);
  field::putText(out, 0, kLength, name);
  return out;
}

bool COAREC::isAssigned() const {
  return isAssignedName(name);
}

bool isAssignedName(std::string_view name) {
  return !field::isBlank(name) && name.front() != '*';
}

bool isAccountNumber(long account) {
  return (account >= 1000 && account <= 8990 && account % 10 == 0) || account == 9000;
}

std::optional<long> chartRecordOf(long account) {
  if (!isAccountNumber(account)) return std::nullopt;
  return account / 10 - 99;
}

std::optional<long> chartRecordOfText(std::string_view account) {
  if (account.size() < 3) return std::nullopt;
  long v = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // Only three characters are examined, so "1005" gives 100 - 99 = 1 here although
    // chartRecordOf(1005) gives nothing. The cast is needed because isdigit is undefined for
    // negative char values.
    if (!std::isdigit(static_cast<unsigned char>(account[i]))) return std::nullopt;
    v = v * 10 + (account[i] - '0');
  }
  const long record = v - 99;
  // "0990" gives 99 - 99 = 0 and "9010" gives 901 - 99 = 802, so both are refused.
  if (record < 1 || record > kLastAccountRecord) return std::nullopt;
  return record;
}

long accountOfRecord(long record) {
  return (record + 99) * 10;
}

long departmentRecord(int department) {
  return kDepartmentBase + department;
}

std::string_view rangeHeading(long record) {
  for (const ChartRange& r : kRanges) {
    if (record >= r.first && record <= r.last) return r.heading;
  }
  return {};
}

std::span<const ChartRange> chartRanges() {
  return kRanges;
}

bool isCheckingAccount(long account) {
  return account >= 1100 && account <= 1190 && account % 10 == 0;
}

std::string checkingRegisterFile(long account) {
  // For 1130, 1130 / 10 is 113 and 113 % 10 is 3.
  return "KORVUCA" + std::to_string(account / 10 % 10) + ".DTA";
}

std::span<const ControlAccount> controlAccounts() {
  return kControl;
}

COAREC readChartRecord(const RecordFile& chart, long record) {
  return COAREC::decode(chart.read(record));
}

void writeChartRecord(RecordFile& chart, RecordFile& messages, bool network, long record,
                      const COAREC& name) {
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  chart.write(record, name.encode());
}

void writeControlAccounts(RecordFile& chart, RecordFile& messages, bool network) {
  // One lock spans the whole loop, so the names are written as a single locked update.
  RecordLock lock(messages, mesrec::kUpdateLock, network);
  for (const ControlAccount& c : kControl) {
    chart.write(*chartRecordOf(c.account), COAREC{c.name}.encode());
  }
}

}  // namespace korvu
