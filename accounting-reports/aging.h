// The aging of open receivables: the four buckets by age in days, the
// counts and sums kept per customer and for the report, the customer
// order of the sort choice, and the lines that show them.
//
//   bucket 0  "0 to 30"    age 30 days or less (future dates too)
//   bucket 1  "31 to 60"
//   bucket 2  "61 to 90"
//   bucket 3  "Over 90"    age above 90
//
// The age of an entry is today's day number less its invoice date's, so
// it is an exact count of days across month, year and leap-day ends.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korvu {

inline constexpr int kAgeBuckets = 4;

// The bucket of an age in days.
int ageBucket(long age);
// Days from `invoiceDate` to `today`, both mm-dd-yyyy.
long ageInDays(std::string_view invoiceDate, std::string_view today);

struct AgingSums {
  std::array<long, kAgeBuckets> count{};
  std::array<double, kAgeBuckets> sum{};

  void add(int bucket, double amount);
  long totalCount() const;
  double total() const;
};

enum class CustomerSort {
  None,       // record order
  FirstWord,  // "SMITH, JOHN" as "JOHN SMITH,"
  LastWord,   // "JOHN SMITH" as "SMITH ... JOHN "
};

// The customer's name upper-cased and rearranged for `sort`.
std::string customerSortText(std::string_view name, CustomerSort sort);
// The seven characters a customer sorts by.
std::string customerSortKey(std::string_view name, CustomerSort sort);

// The account as the aging report shows it: accounts above 9999 as the
// last five characters of STR$, others as the entry's tag letter followed
// by STR$'s last four characters ("C 12", "C1234").
std::string agingAccountText(long account, char tag);

// The lines of the report, each as printed.
std::string agingHeaderLine(int page);  // "Acct.  Customer Name ... Page     1"
std::string agingColumnsLine();         // "    Inv #  Inv Date    0 to 30 ..."
std::string agingEntryLine(long invoice, std::string_view invoiceDate, int bucket, double amount);
std::string agingDashesLine();
std::string agingSumsLine(const AgingSums& sums);
std::string agingGrandTotalsLine();
// The summary's row of bucket `b` and its total row.
std::string summaryRow(const AgingSums& sums, int b);
std::string summaryTotalRow(const AgingSums& sums);

}  // namespace korvu
