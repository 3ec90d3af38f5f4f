/*
 * Works out how old an open invoice is and lays out the aging report's text. Dates become day
 * numbers whose difference is the age, ageBucket() turns the age into a column index, and
 * AgingSums collects counts and amounts under that same index. The line functions then print from
 * the bucket index or the sums. They share column widths, so entry, dashes and sums lines stay
 * aligned only if they are changed together.
 */
#include "accounting-reports/aging.h"

#include <numeric>

#include "accounting-reports/sort_keys.h"
#include "frame/header.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "records/numeric_text.h"
#include "records/two_digit_year.h"

namespace korvu {

namespace {

constexpr const char* kColumn = " ###,###.##";
constexpr std::array<const char*, kAgeBuckets> kSummaryLabels = {" 0-30    ", "31-60    ",
                                                                 "61-90    ", "91 +     "};

// The year of mm-dd-yyyy, or of mm-dd-yy by the two-digit-year rule.
int yearOf(const std::string& t) {
  // The text must reach at least position 6 or substr throws, so both callers append ten blanks
  // first. For "12-31-99" the four characters are "99" and two blanks, which trim to two digits
  // and take the two-digit-year rule.
  const std::string y = FNRTRIM(t.substr(6, 4));
  const int year = static_cast<int>(basic::val(y));
  return y.size() <= 2 ? fullYear(year) : year;
}

long dayNumberOf(std::string_view date) {
  const std::string t = std::string(date) + std::string(10, ' ');
  return dayNumber(yearOf(t), static_cast<int>(basic::val(t.substr(0, 2))),
                   static_cast<int>(basic::val(t.substr(3, 2))));
}

std::string ltrimPadded(const std::string& text) {
  std::string t = FNLTRIM(text);
  // Shorter names are filled to 30 characters; longer ones are kept whole.
  if (t.size() < 30) t.resize(30, ' ');
  return t;
}

std::string count(long n) {
  return basic::printUsing("#####", static_cast<double>(n));
}

}  // namespace

int ageBucket(long age) {
  // The limits are inclusive, so 30 is still bucket 0 and 31 is bucket 1. A negative age, from an
  // invoice dated after today, also lands in bucket 0.
  if (age <= 30) return 0;
  if (age <= 60) return 1;
  if (age <= 90) return 2;
  return 3;
}

long ageInDays(std::string_view invoiceDate, std::string_view today) {
  return dayNumberOf(today) - dayNumberOf(invoiceDate);
}

void AgingSums::add(int bucket, double amount) {
  // The bucket is not checked here; it must be 0 to 3, as ageBucket() returns.
  ++count[static_cast<std::size_t>(bucket)];
  sum[static_cast<std::size_t>(bucket)] += amount;
}

long AgingSums::totalCount() const {
  return std::accumulate(count.begin(), count.end(), 0L);
}

double AgingSums::total() const {
  // The 0.0 makes the addition run in double. An integer 0 would cut off the cents at each step.
  return std::accumulate(sum.begin(), sum.end(), 0.0);
}

std::string customerSortText(std::string_view name, CustomerSort sort) {
  const std::string upper = FNUCASE(name);
  const bool comma = upper.find(',') != std::string::npos;
  // A name is rearranged only when its form differs from the one wanted: with a comma for
  // FirstWord, without one for LastWord. Other names are just upper-cased and keep their leading
  // blanks and length.
  if (sort == CustomerSort::FirstWord && comma) return ltrimPadded(swapAtFirst(upper, ','));
  if (sort == CustomerSort::LastWord && !comma) return ltrimPadded(swapAtFirst(upper, ' '));
  return upper;
}

std::string customerSortKey(std::string_view name, CustomerSort sort) {
  return sortKey(customerSortText(name, sort), 7);
}

std::string agingAccountText(long account, char tag) {
  // STR$ puts a blank before a positive number, so 12 is " 12" and becomes "C 12", while 1234
  // loses that blank and becomes "C1234". Above 9999 there are at least six characters, so taking
  // the last five cannot run below the start.
  const std::string s = field::strWhole(account);
  if (account > 9999) return s.substr(s.size() - 5);
  return std::string(1, tag) + s.substr(s.size() > 4 ? s.size() - 4 : 0);
}

std::string agingHeaderLine(int page) {
  return "Acct.  Customer Name                      Telephone              Page " +
         basic::printUsing("#####", page);
}

std::string agingColumnsLine() {
  return "    Inv #  Inv Date    0 to 30   31 to 60   61 to 90    Over 90       Total";
}

std::string agingEntryLine(long invoice, std::string_view invoiceDate, int bucket, double amount) {
  const std::string d = std::string(invoiceDate) + std::string(10, ' ');
  // Adding 100 and dropping the first digit keeps the leading zero: 2005 gives 105, then "05".
  const std::string yy = std::to_string(100 + yearOf(d) % 100).substr(1);
  std::string line = "    " + basic::printUsing("#####", static_cast<double>(invoice)) + "  " +
                     d.substr(0, 6) + yy;
  // All four columns are printed, with 0 in those the entry does not belong to.
  for (int b = 0; b < kAgeBuckets; ++b)
    line += basic::printUsing(kColumn, b == bucket ? amount : 0);
  return line;
}

std::string agingDashesLine() {
  return "                     ---------  ---------  ---------  ---------  ----------";
}

std::string agingSumsLine(const AgingSums& sums) {
  // 19 blanks match the width of the invoice number and date in agingEntryLine(), which puts the
  // sums under the entry columns.
  std::string line = std::string(19, ' ') + basic::printUsing("####,###.##", sums.sum[0]);
  for (int b = 1; b < kAgeBuckets; ++b)
    line += basic::printUsing(kColumn, sums.sum[static_cast<std::size_t>(b)]);
  return line + " " + basic::printUsing(kColumn, sums.total());
}

std::string agingGrandTotalsLine() {
  return "GRAND TOTALS:          0 to 30   31 to 60   61 to 90    Over 90       Total";
}

std::string summaryRow(const AgingSums& sums, int b) {
  const auto i = static_cast<std::size_t>(b);
  return std::string(kSummaryLabels[i]) + count(sums.count[i]) + "    " +
         basic::printUsing("$###,###.##", sums.sum[i]);
}

std::string summaryTotalRow(const AgingSums& sums) {
  return "TOTAL:   " + count(sums.totalCount()) + "    " +
         basic::printUsing("$###,###.##", sums.total());
}

}  // namespace korvu
