// The records the journal detail texts name, read from the data files:
// chart, customers, vendors, consignors, employees, the general journal,
// the payment register and the checking registers. Each file is opened
// the first time a line names it and kept open for the report; a file
// that is missing reads as blanks (no name), and is not created.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "accounting-reports/journal_texts.h"
#include "platform/record_file.h"

namespace korvu {

// The chart name (20 characters) of an account given by value: record
// account / 10 - 99; kAccountErrorText for an account outside the chart
// (0 and below, or past 9009), never a read at or below record 0.
std::string chartNameOrError(const RecordFile& chart, long account);

class FileDetailSources : public DetailSources {
 public:
  // `path` resolves a data file's name (Platform::data); `chart` is the
  // program's open chart of accounts.
  FileDetailSources(std::function<std::filesystem::path(std::string_view)> path,
                    const RecordFile& chart, std::string company)
      : path_(std::move(path)), chart_(chart), company_(std::move(company)) {}

  std::string company() override { return company_; }
  std::optional<std::string> chartName(long r) override;
  std::string registerDescription(char digit, long n) override;
  std::string customerName(long n) override;
  std::string vendorName(long n) override;
  std::string consignorName(long n) override;
  std::string employeeName(long n) override;
  std::string journalExplanation(long n) override;
  std::pair<int, std::string> payment(long n) override;

 private:
  // The record n of file `name` (blank when the file is missing).
  Bytes record(const std::string& name, std::size_t length, long n);

  std::function<std::filesystem::path(std::string_view)> path_;
  const RecordFile& chart_;
  std::string company_;
  std::map<std::string, std::optional<RecordFile>> files_;
};

}  // namespace korvu
