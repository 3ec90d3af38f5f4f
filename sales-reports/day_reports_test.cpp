/*
 * Runs the sales program on scripted keys over one set of register days and compares the printed
 * lines with totals worked out by hand. `report` builds a new run, lays down the days, feeds the
 * keys and returns the printed lines. The screen test builds its own run because it reads the
 * display instead, and the projection test calls the two functions directly. The daily amounts
 * differ, so a range that wrongly takes in or misses one of these days shows in the total.
 */
#include "sales-reports/day_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sales-reports/sales_reports_test_support.h"

namespace korvu::testing {
namespace {

// Today is 5 March 1992 (day 65 of a leap year). The register days: the
// last day of 1991, a day in January, 29 February, 1 March and today.
void fixture(SalesRun& run) {
  run.setDay(1991, 365, {1000, 0, 0, 400, 0, 0});
  // Income 111, cost 55.50. The first receipt number 7 is above 0, which makes day 10 the first
  // active day of 1992.
  run.setDay(1992, 10, {100, 10, 1, 50, 5, 0.5}, 7);
  run.setDay(1992, 60, {200, 0, 0, 80, 0, 0});
  run.setDay(1992, 61, {300, 0, 0, 100, 0, 0});
  run.setDay(1992, 65, {40, 0, 0, 10, 0, 0});
}

// Feeds `keys`, then the text `typed`, then `after`: choose from the menu, fill in the dates,
// confirm them.
std::vector<std::string> report(const std::vector<int>& keys, const std::string& typed = {},
                                const std::vector<int>& after = {}) {
  SalesRun run;
  fixture(run);
  run.keys(keys);
  run.type(typed);
  run.keys(after);
  // The keys never choose Exit, so the run has to end by running out of input.
  EXPECT_TRUE(run.run().inputEnded) << run.dump();
  return run.printed();
}

TEST(DayReports, TodayReadsTodaysRecord) {
  const auto lines = report({key::kEnter});
  bool title = false;
  for (const auto& l : lines) title |= l.find("SALES REPORT FOR 03-05-1992") != std::string::npos;
  EXPECT_TRUE(title);
  // The whole line is compared, so a second or third amount column on a report without a
  // projection would fail here.
  EXPECT_EQ(lineStarting(lines, "    REGULAR/DISCOUNT SALES"),
            "    REGULAR/DISCOUNT SALES   $       40.00");
  EXPECT_EQ(lineStarting(lines, "        GROSS PROFIT SALES"),
            "        GROSS PROFIT SALES   $       30.00");
  EXPECT_EQ(lines.back(), "\f");
}

TEST(DayReports, MonthStartsOnTheFirstWithProjection) {
  // Down moves the bar from today to this month. Days 61 to 65 hold 300 and 40; the 200 of 29
  // February, day 60, must stay out.
  const auto lines = report({key::kDown, key::kEnter});
  bool title = false;
  for (const auto& l : lines) title |= l.find("SALES REPORT FOR MARCH 1992") != std::string::npos;
  EXPECT_TRUE(title);
  // 340 to date, times 31 / 5, over 5 days.
  EXPECT_EQ(lineStarting(lines, "        TOTAL INCOME SALES"),
            "        TOTAL INCOME SALES   $      340.00     $    2,108.00     $       68.00");
  EXPECT_EQ(lineStarting(lines, "SALES INCOME"),
            "SALES INCOME                       TO DATE      PROJECTED TM     DAILY AVERAGE");
}

TEST(DayReports, YearFromItsFirstActiveDay) {
  // Income is 111 + 200 + 300 + 40. Projected it is 651 x 6.375 = 4,150.125, printed as 4,150.13;
  // the average 651 / 65 = 10.015 prints as 10.02.
  const auto lines = report({key::kDown, key::kDown, key::kEnter});
  // Income 651, cost 245.50; the factor 357 / 56, the days 65.
  EXPECT_EQ(lineStarting(lines, "        TOTAL INCOME SALES"),
            "        TOTAL INCOME SALES   $      651.00     $    4,150.13     $       10.02");
  // The first 42 columns are the label and the TO DATE amount; the other two columns are left out
  // of the comparison.
  EXPECT_EQ(lineStarting(lines, "        TOTAL COST OF SALES").substr(0, 42),
            "        TOTAL COST OF SALES  $      245.50");
  EXPECT_EQ(lineStarting(lines, "        GROSS PROFIT SALES").substr(0, 42),
            "        GROSS PROFIT SALES   $      405.50");
}

TEST(DayReports, DateRangeInTheStartsYearWithoutFormFeed) {
  struct Case {
    std::string typed;
    std::string title;
    std::string income;
  };
  // Days 32 to 60 of 1992 hold 200; day 365 of 1991 holds 1,000; days 1 to 61 of 1992 hold 111 +
  // 200 + 300, without today's 40.
  const std::vector<Case> cases = {
      {"0201\t0229", "SALES REPORT FOR 02-01-1992 THRU 02-29-1992", "$      200.00"},
      {"123191\t1231", "SALES REPORT FOR 12-31-1991 THRU 12-31-1991", "$    1,000.00"},
      {"0101\t0301", "SALES REPORT FOR 01-01-1992 THRU 03-01-1992", "$      611.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Left wraps from choice 0 to choice 6, the date range.
    const auto lines = report({key::kLeft, key::kEnter}, c.typed, {key::kEnter});
    bool title = false;
    for (const auto& l : lines) title |= l.find(c.title) != std::string::npos;
    EXPECT_TRUE(title);
    EXPECT_EQ(lineStarting(lines, "        TOTAL INCOME SALES"),
              "        TOTAL INCOME SALES   " + c.income);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back(), "\f");
    EXPECT_TRUE(lines.back().starts_with("End Report ---- ")) << lines.back();
  }
}

TEST(DayReports, Projections) {
  // First of the month: the month's length; February counts 28 days.
  EXPECT_DOUBLE_EQ(monthProjection(3, 1).factor, 31);
  EXPECT_DOUBLE_EQ(monthProjection(2, 14).factor, 2);
  EXPECT_DOUBLE_EQ(monthProjection(2, 14).days, 14);
  // No register activity: 367 / (day of the year + 1).
  EXPECT_DOUBLE_EQ(yearProjection(0, 99, 99).factor, 367.0 / 100);
}

TEST(DayReports, OnTheScreenWaitsForAKeyAndRepaintsTheMenu) {
  SalesRun run;
  fixture(run);
  // Set before the run, because the report compares the device name with this text when it opens
  // its output.
  run.context.outdev = "SCRN:";
  // Enter is the one key given, so the input ends at the wait after the report and the page is
  // still on the screen to be read.
  run.keys({key::kEnter});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_NE(run.dump().find("SYSXXX:Press any key to continue"), std::string::npos) << run.dump();
  EXPECT_NE(run.dump().find("    REGULAR/DISCOUNT SALES   $       40.00"), std::string::npos);
}

}  // namespace
}  // namespace korvu::testing
