/*
 * Checks the day count by differences between neighbouring dates and the buckets at both sides of
 * each age limit, then the cascade from a filled array to an expected one. The tables are walked
 * row by row, with a fresh AgingBuckets for each row so no amount carries over.
 */
#include "billing/aging.h"

#include <gtest/gtest.h>

#include <string>

namespace korvu {
namespace {

// In 1992 y is 92, which divides by 4, so March 1 gains the extra day and lies 2 days after
// February 28.
TEST(AgingDayCount, CountsDaysAcrossMonthsAndLeapYears) {
  EXPECT_EQ(agingDayCount("03-01-1990") - agingDayCount("02-28-1990"), 1);
  EXPECT_EQ(agingDayCount("03-01-1992") - agingDayCount("02-28-1992"), 2);
  EXPECT_EQ(agingDayCount("01-01-1991") - agingDayCount("12-31-1990"), 1);
}

struct BucketCase {
  int daysOld;
  const char* detail;
  int bucket;
};

TEST(AgingBuckets, OneLineFallsInTheBucketOfItsAge) {
  const float today = agingDayCount("06-30-1991");
  const BucketCase cases[] = {
      {-5, "INVOICE # 1", 0},    {0, "INVOICE # 1", 0},  {30, "INVOICE # 1", 0},
      {31, "INVOICE # 1", 1},    {60, "INVOICE # 1", 1}, {61, "INVOICE # 1", 2},
      {90, "INVOICE # 1", 2},    {91, "INVOICE # 1", 3}, {400, "INVOICE # 1", 3},
      {0, "PAYMENT-INV # 1", 3},
  };
  for (const BucketCase& c : cases) {
    AgingBuckets b;
    // The date is only read for its day count: build one that is the age back.
    b.add("06-30-1991", c.detail, 10.0f, today + static_cast<float>(c.daysOld));
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(b.bucket[static_cast<std::size_t>(i)], i == c.bucket ? 10.0f : 0.0f)
          << c.daysOld << " days, " << c.detail << ", bucket " << i;
    }
  }
}

struct CascadeCase {
  std::array<float, 4> in, out;
};

// In the first row -80 joins the 10 to make -70, which flows back through two empty buckets and
// leaves 50 - 70 = -20 in the newest.
TEST(AgingBuckets, CreditsGoToTheOldestAndFlowBack) {
  const CascadeCase cases[] = {
      {{50, -80, 0, 10}, {-20, 0, 0, 0}}, {{100, 20, 30, -40}, {100, 10, 0, 0}},
      {{-10, 0, 0, 50}, {0, 0, 0, 40}},   {{10, 20, 30, 40}, {10, 20, 30, 40}},
      {{0, 0, -5, -5}, {-10, 0, 0, 0}},
  };
  for (const CascadeCase& c : cases) {
    AgingBuckets b;
    b.bucket = c.in;
    b.cascade();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(b.bucket[i], c.out[i]) << i;
  }
}

}  // namespace
}  // namespace korvu
