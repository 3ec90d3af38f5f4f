// The account lists of Vendor Reports and Consignor Reports: one pass over
// the accounts in list order (by account number, or alphabetically), each
// program laying out its own lines and pages.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "account-lists/supplier_report.h"
#include "account-lists/supplier_sort.h"

namespace korvu {

class RecordFile;
struct SUPREC;

// A program's list layout.
class SupplierListLayout {
 public:
  virtual ~SupplierListLayout() = default;
  // After the report's first page heading: the column headings.
  virtual void start(SupplierReport& report) const = 0;
  // One account's lines; `name` is the name as the list shows it (the
  // display name in a second-word list), and the line count rises.
  virtual void account(SupplierReport& report, long number, const SUPREC& account,
                       std::string_view name) const = 0;
  // After each account: a new page when the line count says so.
  virtual void pageBreak(SupplierReport& report) const = 0;
};

// Accounts 1 to `count` in account-number order.
std::vector<long> byAccountNumber(long count);
// The names of accounts 1 to `count`, read for the alphabetical sort.
std::vector<std::string> accountNames(const RecordFile& accounts, long count);

// The accounts of `order`, each read from `accounts`, laid out by `layout`.
void printSupplierList(SupplierReport& report, const RecordFile& accounts,
                       std::span<const long> order, SortBy names, const SupplierListLayout& layout);

}  // namespace korvu
