/*
 * Works out where a page starts and what its lines say from record numbers and the count alone,
 * keeping no state between calls. The vendor and consignor limits follow the count passed in, so a
 * start holds only for that count and must be worked out again when the file grows.
 */
#include "account-select/menu_pages.h"

#include <algorithm>

#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/chart.h"

namespace korvu::account_select {

namespace {

constexpr int kAccountRanges = 11;  // the department headings are not listed
constexpr std::size_t kHeadingWidth = 32;

long lastStart(ListKind kind, long count) {
  return kind == ListKind::Ledger ? kLastLedgerStart : count + 1;
}

int rangeIndexOf(long record) {
  const auto ranges = chartRanges();
  for (int i = 0; i < kAccountRanges; ++i) {
    // Only the end of each range is tested, so the ranges must be in ascending order: record 12 is
    // not past 50 and falls in the first.
    if (record <= ranges[static_cast<std::size_t>(i)].last) return i;
  }
  return kAccountRanges - 1;
}

std::string name20(std::string_view name) {
  std::string n(name.substr(0, 20));
  n.resize(20, ' ');
  return n;
}

}  // namespace

long openingStart(ListKind kind, long start, long count) {
  return std::clamp(start, 1L, std::max(1L, lastStart(kind, count)));
}

long pageUpStart(ListKind kind, long start, long count) {
  if (start <= 1) return std::max(1L, lastStart(kind, count));
  return std::max(1L, start - 10);
}

long pageDownStart(ListKind kind, long start, long count) {
  const long last = std::max(1L, lastStart(kind, count));
  if (start >= last) return kind == ListKind::Ledger ? 1 : std::min(2L, last);
  return std::min(last, start + 10);
}

long nextRangeStart(long start) {
  const int i = (rangeIndexOf(start) + 1) % kAccountRanges;
  return chartRanges()[static_cast<std::size_t>(i)].first;
}

long previousRangeStart(long start) {
  // Adding one less than the number of ranges keeps the sum from going negative: from range 0 it
  // is 10, the last range.
  const int i = (rangeIndexOf(start) + kAccountRanges - 1) % kAccountRanges;
  return chartRanges()[static_cast<std::size_t>(i)].first;
}

std::string ledgerHeading(long start) {
  const ChartRange& r = chartRanges()[static_cast<std::size_t>(rangeIndexOf(start))];
  const std::string accounts =
      "(" + fourDigits(accountOfRecord(r.first)) + "-" + fourDigits(accountOfRecord(r.last)) + ")";
  // The accounts take 11 characters, so a heading of up to 20 gets the blank: 20 + 1 + 11 = 32.
  std::string heading = r.heading;
  // A blank before the accounts where the 32 columns leave room for it.
  if (heading.size() + 1 + accounts.size() <= kHeadingWidth) heading += ' ';
  return heading + accounts;
}

std::string fourDigits(long n) {
  const std::string s = basic::strSingle(static_cast<float>(n));
  return s.size() >= 4 ? s.substr(s.size() - 4) : s;
}

std::string ledgerLine(long record, std::string_view name) {
  const std::string shown = isAssignedName(name) ? name20(name) : std::string(kNotAssigned);
  return "   " + fourDigits(accountOfRecord(record)) + " " + shown;
}

std::string supplierLine(long n, long count, std::string_view name) {
  // Adding 10000 keeps the leading zeros, because fourDigits takes the last four characters: 7
  // becomes 10007 and shows as 0007.
  const std::string number = "   " + fourDigits(n + 10000);
  if (n <= count) return number + " " + FNUCASE(name20(name));
  if (n == count + 1) return number + " " + kNotAssigned;
  return "";
}

}  // namespace korvu::account_select
