// The customer selection of the Customer Reports: every customer of the
// account range read and tested (customer_query.h), with the purchase test
// over the customer's history, receipts, item lines and items; each match
// written to the station's sort file with its sort key; the matches put in
// order (match-sort/) and read back in that order by the reports.
//
// SRTREC, 54 bytes, record n = the n-th match:
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  customer account number
//        4   50 text        sort key, left-aligned, blank-filled (cut at 50)
//
// The sort file is the station's own ("KORVUCUS" + STATION + ".SRT"):
// created anew and exclusively for every run (a file the station left
// behind, its slot being held, is a leftover and is removed first) and
// removed when the run ends, however it ends. Every match is kept and
// reported, however many there are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "account-lists/customer_query.h"
#include "platform/record_file.h"
#include "records/customer.h"

namespace korvu {

class Frame;
class Platform;

struct SRTREC {
  static constexpr std::size_t kLength = 54;
  static constexpr std::size_t kKeyWidth = 50;
  float account = 0;
  std::string key;
  static SRTREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

std::string customerSortFileName(std::string_view station);

// The station's sort file for one run; removed when this goes.
class CustomerSortFile {
 public:
  CustomerSortFile(Frame& frame, std::string_view station);
  ~CustomerSortFile();
  CustomerSortFile(const CustomerSortFile&) = delete;
  CustomerSortFile& operator=(const CustomerSortFile&) = delete;
  RecordFile& file() { return *file_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<RecordFile> file_;
};

// The files the selection and the reports read (opened at start, shared).
struct CustomerFiles {
  explicit CustomerFiles(const Platform& p);
  RecordFile customers;  // "KORVUCUS.DTA", CUSREC
  RecordFile receipts;   // "KORVUREC.DTA", RCPTREC
  RecordFile itemLines;  // "KORVUITM.DTA", ITMREC
  RecordFile inventory;  // "KORVUINV.DTA", INVREC
};

// The purchase test of one customer: keys 13 and 14 are set to the class
// and the description that passed last. A customer without a history file,
// or with only its first record, fails; nothing is created or removed.
bool purchasesPass(Frame& frame, CustomerFiles& files, const CustomerQuery& query, long account,
                   CustomerKeys& keys);

// The matches in report order, as account numbers read from the sort file.
class SelectedCustomers {
 public:
  SelectedCustomers(RecordFile& sortFile, RecordFile& customers, std::vector<long> order)
      : sortFile_(sortFile), customers_(customers), order_(std::move(order)) {}
  struct Customer {
    long account = 0;
    CUSREC record;
  };
  // The next match; nothing after the last.
  std::optional<Customer> next();
  std::size_t size() const { return order_.size(); }

 private:
  RecordFile& sortFile_;
  RecordFile& customers_;
  std::vector<long> order_;
  std::size_t at_ = 0;
};

// Reads and tests the customers from the first account to `count`'s bound
// (progress on row 25), writes the matches to `sortFile`, and sorts them.
// Nothing when Esc asked to stop (the caller shows the abort).
std::optional<std::vector<long>> selectCustomers(Frame& frame, CustomerFiles& files,
                                                 const CustomerQuery& query, long count,
                                                 RecordFile& sortFile);

}  // namespace korvu
