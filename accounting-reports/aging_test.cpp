/*
 * Pins the aging rules at their edges: the last day of each bucket and the first of the next, year
 * ends, leap days and both year forms. The layout tests compare exact text, so a changed blank or
 * column width fails here.
 */
#include "accounting-reports/aging.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

TEST(Aging, BoundariesOfTheFourBuckets) {
  struct Case {
    const char* invoice;
    long age;
    int bucket;
  };
  // Today is 06-30-1991.
  const Case cases[] = {
      {"07-05-1991", -5, 0},  // a future date is current
      {"06-30-1991", 0, 0},  {"05-31-1991", 30, 0}, {"05-30-1991", 31, 1}, {"05-01-1991", 60, 1},
      {"04-30-1991", 61, 2}, {"04-01-1991", 90, 2}, {"03-31-1991", 91, 3}, {"06-30-1990", 365, 3},
  };
  for (const Case& c : cases) {
    const long age = ageInDays(c.invoice, "06-30-1991");
    EXPECT_EQ(age, c.age) << c.invoice;
    EXPECT_EQ(ageBucket(age), c.bucket) << c.invoice;
  }
}

TEST(Aging, AgesCountDaysOverYearEndsAndLeapDays) {
  // 1992 and 2000 have a February 29, so February 28 to March 1 is two days; in 1991 it is one.
  EXPECT_EQ(ageInDays("12-31-1991", "01-01-1992"), 1);
  EXPECT_EQ(ageInDays("02-28-1992", "03-01-1992"), 2);
  EXPECT_EQ(ageInDays("02-28-1991", "03-01-1991"), 1);
  EXPECT_EQ(ageInDays("02-28-2000", "03-01-2000"), 2);
  EXPECT_EQ(ageInDays("12-01-1999", "01-30-2000"), 60);
  // A two-digit year reads by the two-digit-year rule.
  EXPECT_EQ(ageInDays("12-31-99", "01-01-2000"), 1);
  EXPECT_EQ(ageInDays("01-01-05", "01-02-2005"), 1);
  // The first 19 characters are the invoice number and date, ahead of the bucket columns. Either
  // year form prints as two digits.
  EXPECT_EQ(agingEntryLine(7, "12-31-99", 0, 1).substr(0, 19), "        7  12-31-99");
  EXPECT_EQ(agingEntryLine(7, "12-31-2005", 0, 1).substr(0, 19), "        7  12-31-05");
}

TEST(Aging, AccountsAsTheReportShowsThem) {
  // The blank in "C 12" is the sign position of STR$. Five-digit accounts fill the width and lose
  // the tag.
  EXPECT_EQ(agingAccountText(12, 'C'), "C 12");
  EXPECT_EQ(agingAccountText(2, 'C'), "C 2");
  EXPECT_EQ(agingAccountText(1234, 'C'), "C1234");
  EXPECT_EQ(agingAccountText(9999, 'C'), "C9999");
  EXPECT_EQ(agingAccountText(12345, 'C'), "12345");
}

TEST(Aging, SumsCountEveryEntryOfItsBucket) {
  AgingSums s;
  s.add(0, 10);
  s.add(0, 5.5);
  s.add(3, 100);
  EXPECT_EQ(s.count[0], 2);
  EXPECT_EQ(s.totalCount(), 3);
  EXPECT_DOUBLE_EQ(s.total(), 115.5);
  EXPECT_EQ(summaryRow(s, 0), " 0-30        2    $     15.50");
  EXPECT_EQ(summaryTotalRow(s), "TOTAL:       3    $    115.50");
  // The bucket sums are 15.50, 0, 0 and 100.00, followed by their total.
  EXPECT_EQ(agingSumsLine(s),
            "                         15.50       0.00       0.00     100.00      115.50");
}

}  // namespace
}  // namespace korvu
