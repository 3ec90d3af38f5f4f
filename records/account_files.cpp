/*
 * Builds the starting bytes of each account file in memory and writes those that are not there
 * yet. createAccountFiles hands name and bytes to createIfMissing, which sorts the name into the
 * created or the kept list of one report. The history folder follows the same rule with its own
 * check, so a second run over the same directory changes nothing.
 */
#include "records/account_files.h"

#include <string>
#include <system_error>
#include <vector>

#include "platform/data_path.h"
#include "platform/new_file.h"
#include "records/chart.h"
#include "records/customer.h"
#include "records/customer_history.h"
#include "records/customer_settings.h"
#include "records/journal.h"
#include "records/receipt.h"
#include "records/receivables.h"

namespace korvu {

namespace {

std::string bytesOf(const std::vector<std::uint8_t>& record) {
  return std::string(record.begin(), record.end());
}

void createIfMissing(const std::filesystem::path& dir, const char* name, const std::string& bytes,
                     CreatedFiles& report) {
  // A false result means the file was already there, and its contents are left alone.
  if (writeNewFile(dataPath(name, dir), bytes)) {
    report.created.emplace_back(name);
  } else {
    report.kept.emplace_back(name);
  }
}

// The chart with the control accounts' names at their records; the
// records between them NUL bytes, which read as not assigned.
std::string freshChart() {
  std::string chart;
  for (const ControlAccount& c : controlAccounts()) {
    const long record = *chartRecordOf(c.account);
    // resize also shortens, so the control accounts must come in ascending record order: a lower
    // record after a higher one would cut the higher one off. The last account sets the file's
    // length.
    chart.resize(static_cast<std::size_t>(record) * COAREC::kLength, '\0');
    // Records count from 1, so record 3 starts two record lengths into the string.
    chart.replace(static_cast<std::size_t>(record - 1) * COAREC::kLength, COAREC::kLength,
                  bytesOf(COAREC{c.name}.encode()));
  }
  return chart;
}

}  // namespace

CreatedFiles createAccountFiles(const std::filesystem::path& dir) {
  CreatedFiles report;
  createIfMissing(dir, kCustomerFile, bytesOf(cashSaleCustomer().encode()), report);
  createIfMissing(dir, kVolumeDiscountFile, bytesOf(noVolumeDiscount().encode()), report);
  createIfMissing(dir, kReceivablesFile, std::string(ARFHEAD::kLength, ' '), report);
  FCDREC defaults;
  // The flag alone is set here; the other fields keep the values FCDREC starts with.
  defaults.flag = "N";
  createIfMissing(dir, kFinanceDefaultsFile, bytesOf(defaults.encode()), report);
  createIfMissing(dir, kChartFile, freshChart(), report);
  for (const char* empty :
       {kQueryTitleFile, kFinanceChargeFile, kReceiptFile, kItemLineFile, kJournalFile}) {
    // Empty bytes give a file of length zero, which holds no records.
    createIfMissing(dir, empty, {}, report);
  }
  const std::filesystem::path folder = dataPath(kHistoryFolder, dir);
  const std::string folderName = std::string(kHistoryFolder) + "/";
  std::error_code ec;
  // With an error code, exists returns false instead of throwing, so a failed check goes on to
  // makeDirectory.
  if (std::filesystem::exists(folder, ec)) {
    report.kept.push_back(folderName);
  } else {
    makeDirectory(folder);
    report.created.push_back(folderName);
  }
  return report;
}

}  // namespace korvu
