/*
 * Drives the item class report from menu keys to printed lines. Each run fills its own class, item
 * and receipt records through SalesRun, types a date range and compares the printed text, the
 * screen or the log. The percentage function is also called directly, for values on both sides of
 * its range.
 */
#include "sales-reports/class_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sales-reports/sales_reports_test_support.h"

namespace korvu::testing {
namespace {

// Right and Enter choose the report on the menu. In a range such as "0201\t0229" the Tab checks
// the start and moves to the end; years are left out, so the clock's year, 1992, is taken. The
// printed lines come back for comparison.
std::vector<std::string> classReport(SalesRun& run, const std::string& range) {
  run.keys({key::kRight, key::kEnter});
  run.type(range);
  run.keys({key::kEnter});
  EXPECT_TRUE(run.run().inputEnded) << run.dump();
  return run.printed();
}

// Each receipt that counts takes a different path through the cost rule, and the two that must not
// count carry a conspicuous 99.00 that would show in the sums.
TEST(ClassReport, ClassesOfTheRangesReceipts) {
  SalesRun run;
  run.setClass(5, "HAND TOOLS");
  run.setItem(1, "005");
  // A class that is not a number has the value 0, so this item prints under 000.
  run.setItem(2, "ABC");
  run.setItem(3, "005", 12);
  // Counted: a perpetual item sold 3 times; a name holding VOID that does
  // not start with "**"; a batch invoice whose item converts by 12; the
  // miscellaneous item, its cost once.
  run.addReceipt("SAME", 1992, 2, 10, {{"00001", "005", " 3", "30.00", "4.00"}});
  run.addReceipt("AVOIDANCE LTD", 1992, 2, 11, {{"00002", "ABC", " 1", "10.00", "6.00"}});
  run.addReceipt("** Operator Batch Invoice  **", 1992, 2, 12,
                 {{"00003", "005", " 24", "48.00", "12.00"}});
  // The quantity of 5 must not matter: the cost stays 2.00.
  run.addReceipt("SAME", 1992, 2, 13, {{"99999", "999", " 5", "20.00", "2.00"}});
  // Passed over: a voided receipt, and one outside the range.
  run.addReceipt("** VOID **", 1992, 2, 14, {{"00001", "005", " 1", "99.00", "9.00"}});
  // One day after the last day of the range.
  run.addReceipt("SAME", 1992, 3, 1, {{"00001", "005", " 1", "99.00", "9.00"}});
  const auto lines = classReport(run, "0201\t0229");
  // Class 5: 30 + 48 sales; 3 x 4 + 24 x 12 / 12 cost.
  EXPECT_EQ(lineStarting(lines, "005"),
            "005  HAND TOOLS                     78.00           36.00           42.00  53.8");
  EXPECT_EQ(lineStarting(lines, "000"),
            "000  CLASSES AAA THRU ZZZ           10.00            6.00            4.00  40.0");
  EXPECT_EQ(lineStarting(lines, "999"),
            "999  ALL 99999 MISC SALES           20.00            2.00           18.00  90.0");
  // 78 + 10 + 20 sales and 36 + 6 + 2 cost; 64 / 108 is 59.3 percent.
  EXPECT_EQ(lineStarting(lines, "  3  ACTIVE CLASSES TOTAL"),
            "  3  ACTIVE CLASSES TOTAL         $108.00          $44.00          $64.00  59.3");
  EXPECT_EQ(lines.back(), "\f");
}

// No sales, a loss of 50 percent, and a value within the range.
TEST(ClassReport, PercentOutOfRange) {
  EXPECT_EQ(profitPercentText(0, 10), "  **.*");
  EXPECT_EQ(profitPercentText(100, 150), "  **.*");
  EXPECT_EQ(profitPercentText(100, 25), "  75.0");
}

// One class more than a page holds: the 51st line must come under a second heading.
TEST(ClassReport, HeadingAgainAfterFiftyLines) {
  SalesRun run;
  std::vector<SalesRun::Line> lines;
  for (int c = 1; c <= 51; ++c) {
    run.setItem(c, std::to_string(c));
    char item[8];
    std::snprintf(item, sizeof item, "%05d", c);
    // The line's own class is left empty, so the 51 separate classes can come only from the item
    // records.
    lines.push_back({item, "", " 1", "1.00", "0.50"});
  }
  run.addReceipt("SAME", 1992, 2, 10, lines);
  const auto printed = classReport(run, "0201\t0229");
  int columnHeadings = 0;
  for (const auto& l : printed) columnHeadings += l.starts_with("CLS  CATAGORY") ? 1 : 0;
  EXPECT_EQ(columnHeadings, 2);
  EXPECT_EQ(lineStarting(printed, " 51  ACTIVE").substr(0, 24), " 51  ACTIVE CLASSES TOTA");
}

// Esc waits in the queue behind the Enter that accepts the dates. The receipt is needed, since
// keys are looked at once per receipt and an empty file would never see the Esc.
TEST(ClassReport, EscWhileGatheringPrintsNothing) {
  SalesRun run;
  run.addReceipt("SAME", 1992, 2, 10, {{"99999", "999", "1", "1.00", "1.00"}});
  run.keys({key::kRight, key::kEnter});
  run.type("0201\t0229");
  run.keys({key::kEnter, key::kEsc});
  ASSERT_TRUE(run.run().inputEnded);
  EXPECT_TRUE(run.printed().empty());
  EXPECT_EQ(run.span(24, 2, 42), "SYSXXX:Report terminated at your request.");
  // The header must show the module again in place of the wait text.
  EXPECT_EQ(run.span(3, 70, 78), "Module 40");
}

}  // namespace
}  // namespace korvu::testing

namespace korvu::testing {
namespace {

TEST(ClassReport, AMissingItemFileStopsTheReportAndIsNotCreated) {
  // Created empty, the item file would put every item sold under no class.
  SalesRun run;
  run.setClass(5, "HAND TOOLS");
  run.addReceipt("SAME", 1992, 2, 10, {{"00001", "005", " 3", "30.00", "4.00"}});
  // Taken away after the set-up and before the run, so the receipt refers to an item whose file is
  // gone.
  std::filesystem::remove(run.data(kInventoryFile));
  run.keys({key::kRight, key::kEnter});
  run.type("0201\t0229");
  run.keys({key::kEnter});
  // The outcome is judged by the message, the log and the files below, not by the run's result.
  run.run();

  EXPECT_EQ(run.span(25, 1, 31), "SYSM40:Safety Interrupt 23853-0") << run.dump();
  std::ifstream log(run.data("KORVUERL.DTA"));
  const std::string logged{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(logged.find("SYSM40:Safety Interrupt 23853"), std::string::npos) << logged;
  EXPECT_FALSE(std::filesystem::exists(run.data(kInventoryFile)));
  EXPECT_TRUE(run.printed().empty());
}

}  // namespace
}  // namespace korvu::testing
