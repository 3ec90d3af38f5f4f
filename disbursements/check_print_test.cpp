/*
 * Checks one sample check: its texts, their places on the page, and the order and number of stub
 * copies. Layout entries count lines and columns from one while the expectations index from zero,
 * so {3, 56} is found in page[2] at offset 55.
 */
#include "disbursements/check_print.h"

#include <gtest/gtest.h>

namespace korvu {
namespace {

CheckPrintData sample() {
  CheckPrintData d;
  d.checkNumber = "           42";
  d.checkDate = "06-15-1991";
  d.shownTotal = "$  1,234.56";
  d.payee = {"ACME SUPPLY", "12 MAIN ST", "SPRINGFIELD IL 62701", "555-1234"};
  d.company = {"THE STORE", "1 HIGH ST", "", "SPRINGFIELD", "555-0000"};
  // Each screen row is filled with its own letter, a for row 9 up to o for row 23, so an output
  // line tells which row it came from.
  for (int row = 9; row <= 23; ++row) d.stubRows.push_back(std::string(75, 'a' + (row - 9)));
  return d;
}

CheckLayout defaults() {
  // Entries not set below stay zero and place nothing; with the no-stub entry also zero, the stub
  // is printed.
  CheckLayout l{};
  l[0] = {3, 56};
  l[1] = {8, 54};
  l[3] = {8, 68};
  l[4] = {5, 8};
  l[5] = {11, 10};
  return l;
}

TEST(CheckPrint, Items) {
  const auto items = checkItems(sample());
  EXPECT_EQ(items[0], "     42");
  EXPECT_EQ(items[2], "06-15-91");
  EXPECT_EQ(items[3], "**$1234.56");
  EXPECT_EQ(items[4].size(), 70u);
  EXPECT_EQ(items[4].substr(0, 58), "ONE THOUSAND TWO HUNDRED THIRTY FOUR DOLLARS AND 56/100---");
  EXPECT_EQ(items[18], "ACME SUPPLY");
}

TEST(CheckPrint, PageHoldsEachItemAtItsPlaceCutAtColumn80) {
  CheckLayout l = defaults();
  l[9] = {15, 70};  // the company name, cut to 10 characters
  CheckPrintData d = sample();
  d.company[0] = std::string(30, 'X');
  const auto page = checkPage(d, l);
  ASSERT_EQ(page.size(), 21u);
  for (const auto& line : page) EXPECT_EQ(line.size(), 79u);
  EXPECT_EQ(page[2].substr(55, 7), "     42");
  EXPECT_EQ(page[7].substr(53, 10), "06-15-1991");
  EXPECT_EQ(page[7].substr(67, 10), "**$1234.56");
  EXPECT_EQ(page[10].substr(9, 11), "ACME SUPPLY");
  EXPECT_EQ(page[14].substr(69), std::string(10, 'X'));
}

TEST(CheckPrint, StubOrderAndOptions) {
  const CheckPrintData d = sample();
  CheckLayout l = defaults();
  // No flag file, no options: stub (15 + 6 lines) first, then the page.
  auto out = printedCheck(d, l, false);
  ASSERT_EQ(out.size(), 15u + 6u + 21u);
  EXPECT_EQ(out[0], std::string(63, 'a'));
  EXPECT_EQ(out[2], std::string(75, 'c'));
  EXPECT_EQ(out[15], " ");
  // The page follows 15 + 6 = 21 stub lines, so index 23 is its third line, where the check number
  // sits.
  EXPECT_EQ(out[23].substr(55, 7), "     42");
  // Stub flag file: the page first.
  out = printedCheck(d, l, true);
  EXPECT_EQ(out[2].substr(55, 7), "     42");
  EXPECT_EQ(out[21], std::string(63, 'a'));
  // Do not print stub: the six blank lines only.
  l[kNoStub - 1] = {1, 9};
  EXPECT_EQ(stubBlock(d, l), std::vector<std::string>(6, " "));
  // Laser: the stub twice.
  l[kNoStub - 1] = {};
  // This takes effect only because the no-stub entry was cleared just before; otherwise both
  // copies would be left out.
  l[kLaserStubs - 1] = {1, 9};
  const auto block = stubBlock(d, l);
  ASSERT_EQ(block.size(), 15u + 6u + 15u + 6u);
  EXPECT_EQ(block[21], std::string(63, 'a'));
}

}  // namespace
}  // namespace korvu
