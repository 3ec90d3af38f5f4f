/*
 * Runs the whole program on scripted keys and checks the menu: the start screen, the moves of the
 * bar, the ways out and the reply to an unknown key. Each case gets a new SalesRun, so the bar
 * starts at choice 0.
 */
#include "sales-reports/sales_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sales-reports/menu_screen.h"
#include "sales-reports/sales_reports_test_support.h"

namespace korvu::testing {
namespace {

namespace sm = sales_menu;

int highlighted(const SalesRun& run) {
  return run.highlightedChoice(sm::kMenu.screen);
}

TEST(SalesReports, StartScreenAndEmptyClassFile) {
  SalesRun run;
  // Removed so that start-up has to lay the file out again: 999 records of 20 bytes, 19,980 in
  // all, with the last one readable as unassigned.
  std::filesystem::remove(run.data(kClassFile));
  const RunOutcome out = run.run();
  ASSERT_TRUE(out.inputEnded) << run.dump();
  EXPECT_EQ(out.context.prgstack[2], "KORVU040");
  EXPECT_EQ(run.span(3, 70, 78), "Module 40");
  EXPECT_EQ(run.span(7, 30, 51), "    Sales  Reports    ");
  EXPECT_EQ(run.span(12, 7, 26), "Sales for Today Only");
  EXPECT_EQ(run.span(16, 7, 26), "Sales for This  Year");
  EXPECT_EQ(run.span(14, 31, 50), "Sales Trends / SKU #");
  EXPECT_EQ(run.span(12, 55, 74), "Sales for Date Range");
  EXPECT_EQ(run.span(16, 55, 74), "Exit/Leave This Menu");
  EXPECT_EQ(highlighted(run), 0);
  EXPECT_EQ(run.span(24, 2, 13), "SYSXXX:READY");
  EXPECT_EQ(std::filesystem::file_size(run.data(kClassFile)), 999u * 20);
  const RecordFile classes(run.data(kClassFile), kClassRecordLength);
  EXPECT_EQ(className(classes, 999), "*** NOT ASSIGNED ***");
}

TEST(SalesReports, BarKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int choice;
  };
  // Choices are numbered down the columns, so Tab, Down and Space add 1 and Up takes 1 off, while
  // Right and Left step by 3, modulo 9: Right goes 0, 3, 6, 0.
  const std::vector<Case> cases = {
      {"Tab", {key::kTab}, 1},
      {"Down from row 16 goes to the next column", {key::kDown, key::kDown, key::kDown}, 3},
      {"Up from the first goes to Exit", {key::kUp}, 8},
      {"Shift-Tab", {key::kTab, key::kShiftTab}, 0},
      {"Right", {key::kRight}, 3},
      {"Right from column 55 wraps to 7", {key::kRight, key::kRight, key::kRight}, 0},
      {"Left from column 7 wraps to 55", {key::kLeft}, 6},
      {"Space", {key::kSpace, key::kSpace}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SalesRun run;
    run.keys(c.keys);
    ASSERT_TRUE(run.run().inputEnded);
    EXPECT_EQ(highlighted(run), c.choice);
  }
}

TEST(SalesReports, ExitAndEscGoBack) {
  // Up wraps from choice 0 to 8, the Exit line, so Enter there must pass control to the same
  // program as Esc.
  for (const std::vector<int>& keys :
       {std::vector<int>{key::kEsc}, std::vector<int>{key::kUp, key::kEnter}}) {
    SalesRun run;
    run.keys(keys);
    const RunOutcome out = run.run();
    ASSERT_TRUE(out.passed.has_value());
    EXPECT_EQ(out.passed->program, "XJ");
  }
}

TEST(SalesReports, UnknownKeyShowsMessage3) {
  SalesRun run;
  run.keys({'x'});
  ASSERT_TRUE(run.run().inputEnded);
  // Columns 2 to 51 are 50 characters, the width `message` pads to, so leftovers of a longer
  // earlier text would show as a difference.
  EXPECT_EQ(run.span(24, 2, 51), message(3));
}

}  // namespace
}  // namespace korvu::testing
