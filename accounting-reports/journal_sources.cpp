/*
 * Turns record numbers into the names that detail texts print, each taken from one text field of a
 * data file. Lookups outside the chart go through record(), which keeps a map from file name to an
 * open file or to nothing. Chart names come from the chart the caller holds open, and the two
 * bounds below apply to accounts and record numbers alike.
 */
#include "accounting-reports/journal_sources.h"

#include "records/chart.h"
#include "records/customer.h"
#include "records/employee.h"
#include "records/field_codec.h"
#include "records/general_journal.h"
#include "records/ledger_totals.h"
#include "records/payment_register.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr long kFirstChartRecord = 1;
constexpr long kLastChartRecord = 801;  // 9000, the income transfer account

}  // namespace

std::string chartNameOrError(const RecordFile& chart, long account) {
  // Integer division drops the last digit, so 1405 shares record 41 with 1400, and 9009 still
  // falls on 801.
  const long r = account / 10 - 99;
  if (account <= 0 || r < kFirstChartRecord || r > kLastChartRecord) return kAccountErrorText;
  std::string name = readChartRecord(chart, r).name;
  name.resize(COAREC::kLength, ' ');
  return name;
}

Bytes FileDetailSources::record(const std::string& name, std::size_t length, long n) {
  // The entry is added empty and stays so for a missing file: existence is tested once per name,
  // and a file created later still reads as blanks through this object.
  auto [it, added] = files_.try_emplace(name);
  if (added) {
    const std::filesystem::path p = path_(name);
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) it->second.emplace(p, length, OpenMode::ReadOnly);
  }
  if (!it->second) return Bytes(length, ' ');
  return it->second->read(n);
}

std::optional<std::string> FileDetailSources::chartName(long r) {
  if (r < kFirstChartRecord || r > kLastChartRecord) return std::nullopt;
  // Inverse of the account formula: record 11 becomes account 1100.
  return chartNameOrError(chart_, (r + 99) * 10);
}

std::string FileDetailSources::registerDescription(char digit, long n) {
  return CAREC::decode(record("KORVUCA" + std::string(1, digit) + ".DTA", CAREC::kLength, n))
      .description;
}

std::string FileDetailSources::customerName(long n) {
  return field::text(record(kCustomerFile, CUSREC::kLength, n), 0, 30);
}

std::string FileDetailSources::vendorName(long n) {
  return field::text(record(kVendorFile, SUPREC::kLength, n), 0, 30);
}

std::string FileDetailSources::consignorName(long n) {
  return field::text(record(kConsignorFile, SUPREC::kLength, n), 0, 30);
}

std::string FileDetailSources::employeeName(long n) {
  return field::text(record(kEmployeeFile, EMPREC::kLength, n), 0, 30);
}

std::string FileDetailSources::journalExplanation(long n) {
  return JNLREC::decode(record(kGeneralJournalFile, JNLREC::kLength, n)).explanation;
}

std::pair<int, std::string> FileDetailSources::payment(long n) {
  const ARPREC p = ARPREC::decode(record(kPaymentRegisterFile, ARPREC::kLength, n));
  return {p.typeNumber(), p.reference};
}

}  // namespace korvu
