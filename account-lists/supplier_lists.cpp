/*
 * Takes account numbers in list order, decodes each record and hands it to a layout, which prints
 * its lines and then decides on a page break. The SortBy that ordered the numbers also picks the
 * form of the name shown.
 */
#include "account-lists/supplier_lists.h"

#include "frame/frame.h"
#include "platform/record_file.h"
#include "records/supplier.h"

namespace korvu {

std::vector<long> byAccountNumber(long count) {
  std::vector<long> order;
  for (long n = 1; n <= count; ++n) order.push_back(n);
  return order;
}

// The name of account n lands at index n - 1, the numbering alphabeticalOrder turns back into
// account numbers.
std::vector<std::string> accountNames(const RecordFile& accounts, long count) {
  std::vector<std::string> names;
  for (long n = 1; n <= count; ++n) names.push_back(SUPREC::decode(accounts.read(n)).name);
  return names;
}

void printSupplierList(SupplierReport& report, const RecordFile& accounts,
                       std::span<const long> order, SortBy names,
                       const SupplierListLayout& layout) {
  layout.start(report);
  for (const long n : order) {
    // Each account read under the trap: a retried read prints nothing
    // twice.
    SUPREC account;
    report.frame().guard([&] { account = SUPREC::decode(accounts.read(n)); });
    layout.account(report, n, account, displayName(account.name, names));
    layout.pageBreak(report);
  }
}

}  // namespace korvu
